// The words of the desktop entry and the metainfo that the page's catalogues have not: a software
// centre shows them out of the page's context, beside other programs, so they say what the
// software is (a section heading or "this page" would read as the centre's own), caption each
// screenshot with a sentence of its own, give the menu's search words, and say what each release
// of NEWS brings to the installed page. The name stays the page's own heading (entries.mjs), which
// a message names by the placeholder {name}, as the menu shows it.
// A language for each of the page's (web/page/languages.js), by its tag; entries.mjs refuses a
// language, a screenshot or a release that one of them lacks. Each names the page's languages, by
// their tags, as its description names them: entries.mjs refuses a description that does not name
// each of them, and a name of a language that the page lacks.
export default {
  en: {
    summary: 'Watch a bubble sort work step by step',
    languages: { en: 'English', 'zh-Hans': 'Chinese', es: 'Spanish', 'pt-BR': 'Portuguese', ar: 'Arabic' },
    description: 'A page for learning how a bubble sort works. The C++ sort of bubble-demo, ' +
      'compiled to WebAssembly, sorts five numbers or five names one step at a time: the data ' +
      'of the program, data of your own, or cases chosen to teach. Watch every step as bars ' +
      'that move, or say before each step whether the sort will exchange the two values it ' +
      'compares. It opens in your web browser, in English, Chinese, Spanish, Portuguese or ' +
      'Arabic, and needs no network.',
    keywords: ['bubble sort', 'sorting', 'algorithm', 'C++', 'WebAssembly'],
    captions: {
      'screenshot.png': 'The third step exchanges 4 and 9, and the loop\'s code marks the exchange.',
      'judge.png': 'Before the step is shown, the learner says whether 9 and 4 will be exchanged.',
      'arabic-320.png': 'In Arabic on a narrow screen, the words read from right to left and the ' +
        'bars from left to right.',
    },
    releases: {
      '1.0.0': 'First release. Installed from the menu\'s Education section as "{name}", the ' +
        'page shows the program\'s sort at work step by step, on the program\'s data, your own ' +
        'or cases chosen to teach, and asks you to judge each step.',
    },
  },
  'zh-Hans': {
    summary: '逐步观看冒泡排序的运行过程',
    languages: { en: '英语', 'zh-Hans': '中文', es: '西班牙语', 'pt-BR': '葡萄牙语', ar: '阿拉伯语' },
    description: '一个学习冒泡排序原理的页面。bubble-demo 的 C++ 排序函数被编译成 ' +
      'WebAssembly，一步一步地对五个数字或五个名字进行排序：可以是程序自带的数据、你自己的' +
      '数据，或为教学挑选的用例。你可以观看每一步中移动的条形，也可以在每一步之前判断排序是否' +
      '会交换它比较的两个值。它在你的网页浏览器中打开，支持英语、中文、西班牙语、葡萄牙语和' +
      '阿拉伯语，无需联网。',
    keywords: ['冒泡排序', '排序', '算法', 'C++', 'WebAssembly'],
    captions: {
      'screenshot.png': '第三步交换了 4 和 9，循环的代码标出了这次交换。',
      'judge.png': '在这一步显示之前，学习者判断 9 和 4 是否会被交换。',
      'arabic-320.png': '在窄屏上使用阿拉伯语时，文字从右向左排列，条形仍从左向右排列。',
    },
    releases: {
      '1.0.0': '首个版本。从菜单的“教育”分类中以“{name}”打开，该页面逐步展示程序的' +
        '排序过程，可使用程序的数据、你自己的数据或教学用例，并请你判断每一步。',
    },
  },
  es: {
    summary: 'Observa paso a paso cómo trabaja un ordenamiento de burbuja',
    languages: { en: 'inglés', 'zh-Hans': 'chino', es: 'español', 'pt-BR': 'portugués', ar: 'árabe' },
    description: 'Una página para aprender cómo funciona el ordenamiento de burbuja. La rutina ' +
      'en C++ de bubble-demo, compilada a WebAssembly, ordena cinco números o cinco nombres ' +
      'paso a paso: los datos del programa, datos propios o casos elegidos para enseñar. ' +
      'Observa cada paso como barras que se mueven, o di antes de cada paso si el ' +
      'ordenamiento intercambiará los dos valores que compara. Se abre en tu navegador web, en ' +
      'inglés, chino, español, portugués o árabe, y no necesita red.',
    keywords: ['ordenamiento de burbuja', 'ordenamiento', 'algoritmo', 'C++', 'WebAssembly'],
    captions: {
      'screenshot.png': 'El tercer paso intercambia 4 y 9, y el código del bucle marca el ' +
        'intercambio.',
      'judge.png': 'Antes de que se muestre el paso, quien aprende dice si 9 y 4 se ' +
        'intercambiarán.',
      'arabic-320.png': 'En árabe y en una pantalla estrecha, el texto se lee de derecha a ' +
        'izquierda y las barras de izquierda a derecha.',
    },
    releases: {
      '1.0.0': 'Primera versión. Abierta desde la sección Educación del menú como "{name}", ' +
        'la página muestra paso a paso el ordenamiento del programa con sus datos, los tuyos o ' +
        'casos elegidos para enseñar, y te pide juzgar cada paso.',
    },
  },
  'pt-BR': {
    summary: 'Acompanhe passo a passo uma ordenação por bolha',
    languages: { en: 'inglês', 'zh-Hans': 'chinês', es: 'espanhol', 'pt-BR': 'português', ar: 'árabe' },
    description: 'Uma página para aprender como funciona a ordenação por bolha. A rotina em C++ ' +
      'do bubble-demo, compilada para WebAssembly, ordena cinco números ou cinco nomes um ' +
      'passo de cada vez: os dados do programa, dados seus ou casos escolhidos para ensinar. ' +
      'Acompanhe cada passo como barras que se movem, ou diga antes de cada passo se a ' +
      'ordenação vai trocar os dois valores que compara. Ela abre no seu navegador, em inglês, ' +
      'chinês, espanhol, português ou árabe, e não precisa de rede.',
    keywords: ['ordenação por bolha', 'ordenação', 'algoritmo', 'C++', 'WebAssembly'],
    captions: {
      'screenshot.png': 'O terceiro passo troca 4 e 9, e o código do laço marca a troca.',
      'judge.png': 'Antes que o passo apareça, quem aprende diz se 9 e 4 serão trocados.',
      'arabic-320.png': 'Em árabe e numa tela estreita, o texto é lido da direita para a ' +
        'esquerda e as barras da esquerda para a direita.',
    },
    releases: {
      '1.0.0': 'Primeira versão. Aberta pela seção Educação do menu como "{name}", a página ' +
        'mostra passo a passo a ordenação do programa com os dados dele, os seus ou casos ' +
        'escolhidos para ensinar, e pede que você julgue cada passo.',
    },
  },
  ar: {
    summary: 'شاهد ترتيب الفقاعات وهو يعمل خطوةً بخطوة',
    languages: {
      en: 'الإنجليزية', 'zh-Hans': 'الصينية', es: 'الإسبانية', 'pt-BR': 'البرتغالية', ar: 'العربية',
    },
    description: 'صفحة لتعلّم طريقة عمل ترتيب الفقاعات. دالة الترتيب المكتوبة بلغة C++ في ' +
      'bubble-demo، بعد ترجمتها إلى WebAssembly، ترتّب خمسة أعداد أو خمسة أسماء خطوةً بعد ' +
      'خطوة: بيانات البرنامج، أو بياناتك، أو حالات مختارة للتعليم. شاهد كل خطوة أعمدةً تتحرك، ' +
      'أو قل قبل كل خطوة هل سيبادل الترتيب القيمتين اللتين يقارنهما. تُفتح في متصفحك، ' +
      'بالإنجليزية أو الصينية أو الإسبانية أو البرتغالية أو العربية، ولا تحتاج إلى شبكة.',
    keywords: ['ترتيب الفقاعات', 'ترتيب', 'خوارزمية', 'C++', 'WebAssembly'],
    captions: {
      'screenshot.png': 'تبادل الخطوة الثالثة 4 و9، وتُعلّم شيفرة الحلقة هذا التبادل.',
      'judge.png': 'قبل عرض الخطوة، يقول المتعلّم هل ستُبادَل 9 و4.',
      'arabic-320.png': 'بالعربية على شاشة ضيقة، يُقرأ النص من اليمين إلى اليسار، والأعمدة من ' +
        'اليسار إلى اليمين.',
    },
    releases: {
      '1.0.0': 'الإصدار الأول. تُفتح الصفحة من قسم التعليم في القائمة باسم «{name}»، وتعرض ' +
        'ترتيب البرنامج وهو يعمل خطوةً بخطوة، على بيانات البرنامج أو بياناتك أو حالات مختارة ' +
        'للتعليم، وتطلب منك الحكم على كل خطوة.',
    },
  },
};
