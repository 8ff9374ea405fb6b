// The page's words in Modern Standard Arabic (words.js says how a message is written).
// Placeholders in braces are filled by the page; a message given as an object is chosen by its
// count, and its 'one' and 'two' forms say the number in words. Words in Latin letters inside
// Arabic text, such as C++, stand between the isolating marks \u2066 and \u2069, so that they
// read left to right and "++" stays after "C". A label that the plot draws and that begins with
// them starts with the right-to-left mark \u200f: the plot is a left-to-right box, and WebKit
// would otherwise put what begins the label at its left end.
export default {
  'language.label': 'اللغة',
  'page.title': 'ترتيب الفقاعات خطوةً بخطوة: {program}',
  'page.heading': 'ترتيب الفقاعات خطوةً بخطوة',
  'page.intro': 'كل خطوة في هذه الصفحة تُجريها دالة الترتيب المكتوبة بلغة \u2066C++\u2069 في {program}، ' +
    'بعد ترجمتها إلى \u2066WebAssembly\u2069 وتشغيلها هنا في متصفحك: فالصفحة لا ترسم إلا ما ' +
    'تخبرها به هذه الدالة. في كل تمريرة يُقارَن كل عنصر بالعنصر المجاور له على يمينه، ويُبدَّل ' +
    'الاثنان إذا كانا في غير ترتيبهما، أي إذا كان الأيسر أكبر؛ وتُقارَن الأسماء بايتًا بايتًا ' +
    'باستخدام {strncmp}. وينتهي الترتيب بعد تمريرة لا تبديل فيها. شاهده خطوةً بخطوة، أو احكم ' +
    'على كل خطوة قبل أن تُعرض: فتشغيل الترتيب نفسه يبيّن لك هل أصبت.',
  'page.programRefused': 'بيانات البرنامج نفسه، في {file}، تخالف قواعد الصفحة، فلا تستطيع هذه ' +
    'الصفحة أن تبدأ بها: {error}',
  'page.loadError': 'تعذّر بدء الترتيب، لذا لا تستطيع هذه الصفحة عرضه ({error}). جرّب متصفحًا ' +
    'حديثًا.',

  'data.heading': 'البيانات',
  'data.numbers': 'الأعداد: {rule}، مفصولة بمسافات أو بالفاصلة اللاتينية (,)',
  'data.names': 'الأسماء: {rule}، مفصولة بمسافات أو بالفاصلة اللاتينية (,)',
  'rule.numbers': 'حتى {most} عددًا صحيحًا من {least} إلى {greatest}',
  'rule.names': 'حتى {most} اسمًا، لا يزيد كلٌّ منها على {bytes} بايتات',
  'item.quoted': '«{text}»',
  'error.empty.numbers': 'القائمة فارغة: اكتب عددًا واحدًا على الأقل.',
  'error.empty.names': 'القائمة فارغة: اكتب اسمًا واحدًا على الأقل.',
  'error.tooMany.numbers': {
    zero: 'لا عدد في القائمة؛ الصفحة ترتّب {most} عددًا على الأكثر.',
    one: 'في القائمة عدد واحد؛ الصفحة ترتّب {most} عددًا على الأكثر.',
    two: 'في القائمة عددان؛ الصفحة ترتّب {most} عددًا على الأكثر.',
    few: 'في القائمة {count} أعداد؛ الصفحة ترتّب {most} عددًا على الأكثر.',
    many: 'في القائمة {count} عددًا؛ الصفحة ترتّب {most} عددًا على الأكثر.',
    other: 'في القائمة {count} عدد؛ الصفحة ترتّب {most} عددًا على الأكثر.',
  },
  'error.tooMany.names': {
    zero: 'لا اسم في القائمة؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
    one: 'في القائمة اسم واحد؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
    two: 'في القائمة اسمان؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
    few: 'في القائمة {count} أسماء؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
    many: 'في القائمة {count} اسمًا؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
    other: 'في القائمة {count} اسم؛ الصفحة ترتّب {most} اسمًا على الأكثر.',
  },
  'error.notWhole': '{item} (العدد رقم {place}) ليس عددًا صحيحًا: استخدم الأرقام من 0 إلى 9، مع ' +
    'إشارة الناقص قبل العدد السالب.',
  'error.outOfRange': '{item} (العدد رقم {place}) خارج نطاق الأعداد الصحيحة ذات الإشارة بطول 32 بت، ' +
    'من {least} إلى {greatest}.',
  'error.tooLong': {
    zero: '{item} (الاسم رقم {place}) فارغ؛ الخانة ذات {slot} بايتات تتسع لـ{most} بايتات على الأكثر ' +
      'وللصفر الذي ينهي الاسم.',
    one: '{item} (الاسم رقم {place}) طوله بايت واحد؛ الخانة ذات {slot} بايتات تتسع لـ{most} بايتات ' +
      'على الأكثر وللصفر الذي ينهي الاسم.',
    two: '{item} (الاسم رقم {place}) طوله بايتان؛ الخانة ذات {slot} بايتات تتسع لـ{most} بايتات على ' +
      'الأكثر وللصفر الذي ينهي الاسم.',
    few: '{item} (الاسم رقم {place}) طوله {count} بايتات؛ الخانة ذات {slot} بايتات تتسع لـ{most} ' +
      'بايتات على الأكثر وللصفر الذي ينهي الاسم.',
    many: '{item} (الاسم رقم {place}) طوله {count} بايتًا؛ الخانة ذات {slot} بايتات تتسع لـ{most} ' +
      'بايتات على الأكثر وللصفر الذي ينهي الاسم.',
    other: '{item} (الاسم رقم {place}) طوله {count} بايت؛ الخانة ذات {slot} بايتات تتسع لـ{most} ' +
      'بايتات على الأكثر وللصفر الذي ينهي الاسم.',
  },
  'data.sort': 'رتّب هذه البيانات',
  'data.case': 'أو اختر بيانات تُعلّم شيئًا',
  'data.status.same': 'هذه البيانات معروضة بالفعل: لا جديد لترتيبه.',
  'data.status.sorted': 'تم الترتيب: تعرض الصورة في الأعلى الآن هذه البيانات.',

  'link.copy': 'انسخ رابطًا إلى هذه الصفحة بحالتها الحالية',
  'link.label': 'رابط إلى هذه الصفحة بحالتها الحالية',
  'link.copied': 'نُسخ الرابط: من يفتحه يجد هذه البيانات نفسها، والاختيار نفسه لما يُرتَّب ولطريقة العرض.',
  'link.selected': 'الرابط محدَّد في الحقل أدناه: انسخه بأمر النسخ في نظامك.',

  'case.program': 'بيانات البرنامج نفسه',
  'case.program.note': 'القائمتان اللتان يرتّبهما bubble-demo نفسه ويطبعهما.',
  'case.sorted': 'أعداد مرتبة سلفًا',
  'case.sorted.watchFor': 'الأعداد مرتبة سلفًا: راقب هل يظهر زوج في غير ترتيبه، ومتى يمكن أن ' +
    'يتوقف الترتيب.',
  'case.sorted.lesson': 'الأعداد مرتبة سلفًا: لا تجد التمريرة الأولى عنصرين متجاورين في غير ' +
    'ترتيبهما، فهي الأخيرة أيضًا.',
  'case.reversed': 'أعداد بترتيب معكوس',
  'case.reversed.watchFor': 'الأعداد بترتيب معكوس: عُدَّ التبديلات في كل تمريرة.',
  'case.reversed.lesson': 'الأعداد بترتيب معكوس: تُبدِّل التمريرة الأولى عند كل مقارنة، وكل ' +
    'تمريرة بعدها تُجري تبديلًا أقل بواحد، لأن عددًا آخر يستقر في مكانه عند النهاية؛ ثم لا تجد ' +
    'تمريرة أخيرة شيئًا تبدّله. ولا توجد خمسة أعداد تتطلب عملًا أكثر من ذلك.',
  'case.smallest-last': 'أصغر عدد في النهاية',
  'case.smallest-last.watchFor': 'أصغر عدد في النهاية: راقب كم يتحرك في كل تمريرة.',
  'case.smallest-last.lesson': 'أصغر عدد، وهو في النهاية، لا يتقدم نحو البداية إلا موضعًا ' +
    'واحدًا في كل تمريرة، لذا يحتاج الترتيب إلى عدد من التمريرات يساوي عدد الأعداد.',
  'case.largest-first': 'أكبر عدد في البداية',
  'case.largest-first.watchFor': 'أكبر عدد في البداية: راقب كم يتحرك في التمريرة الأولى.',
  'case.largest-first.lesson': 'أكبر عدد، وهو في البداية، يصعد إلى النهاية في التمريرة الأولى نفسها؛ ' +
    'ثم لا تجد تمريرة أخرى شيئًا تبدّله.',
  'case.equal': 'أعداد متساوية',
  'case.equal.watchFor': 'أعداد متساوية، معلَّمة بـ a وb بحسب ترتيبها في البداية: راقب هل يبقى ' +
    'a قبل b.',
  'case.equal.lesson': 'أعداد متساوية، معلَّمة بـ a وb بحسب ترتيبها في البداية: العنصران ' +
    'المتجاوران المتساويان لا يُبدَّلان أبدًا، لذا يبقى a قبل b.',
  'case.long-beginning': 'أسماء تشترك في بداية طويلة',
  'case.long-beginning.watchFor': 'أسماء تشترك في بداية طويلة: راقب البايت الذي يحسم عنده ' +
    'strncmp المقارنة.',
  'case.long-beginning.lesson': 'تتطابق الأسماء في بايتاتها الستة الأولى أو أكثر، لذا لا يحسم ' +
    'strncmp المقارنة إلا في عمق الخانة.',
  'case.capitals': 'أسماء لا تختلف إلا في الأحرف الكبيرة',
  'case.capitals.watchFor': 'الأحرف نفسها بحالات مختلفة (كبيرة وصغيرة): راقب بايت الحرف الكبير مقابل ' +
    'بايت الحرف الصغير.',
  'case.capitals.lesson': 'الأحرف نفسها بحالات مختلفة (كبيرة وصغيرة): بايت كل حرف كبير أصغر من بايت ' +
    'كل حرف صغير، لذا يأتي BOB أولًا وbob أخيرًا.',
  'case.nine-bytes': 'اسم من تسعة بايتات',
  'case.nine-bytes.watchFor': 'يملأ الاسم المكوَّن من تسعة بايتات خانته كلها إلا البايت الأخير، ' +
    'وهو الصفر الذي ينهي الاسم: راقب valentin مقابل valentina.',
  'case.nine-bytes.lesson': 'يملأ الاسم المكوَّن من تسعة بايتات خانته كلها إلا البايت الأخير، ' +
    'وهو الصفر الذي ينهي الاسم؛ فصفر valentin يأتي قبل الحرف a في valentina.',
  'case.own': 'بياناتك أنت',
  'case.own.note': 'البيانات التي كتبتها.',

  'stage.heading': 'شاهد الترتيب أو احكم عليه',
  'which.legend': 'رتّب',
  'which.numbers': 'الأعداد',
  'which.names': 'الأسماء',
  'mode.legend': 'الطريقة',
  'mode.watch': 'مشاهدة كل خطوة',
  'mode.judge': 'الحكم على كل خطوة قبل عرضها',

  'expect.prompt': 'قبل البدء، إن شئت: كم تتوقع أن يكون عدد كلٍّ منها؟',
  'expect.comparisons': 'المقارنات',
  'expect.exchanges': 'التبديلات',
  'expect.passes': 'التمريرات',
  'expect.error': '{item} ليس عددًا صحيحًا: استخدم الأرقام من 0 إلى 9، أو اترك الحقل فارغًا.',

  'judgingControls.label': 'إجابتك',
  'answer.exchange': 'تبديلهما',
  'answer.leave': 'تركهما',
  'answer.another': 'إجراء تمريرة أخرى',
  'answer.stop': 'التوقف: البيانات مرتبة',
  'judge.next': 'الخطوة التالية',
  'judge.again': 'البدء من جديد',
  'judge.undo': 'تراجع',
  'judge.back': 'العودة إلى النتائج',

  'keyName.home': 'Home',
  'keyName.end': 'End',
  'keyName.pageUp': 'PgUp',
  'keyName.pageDown': 'PgDn',
  'keyName.space': 'مسافة',
  'keyName.escape': 'Esc',

  'sound.toggle': 'الصوت',
  'sound.volume': 'مستوى الصوت',

  'watchingControls.label': 'الخطوات',
  'step.first': 'البداية',
  'step.previousPass': 'التمريرة السابقة',
  'step.back': 'رجوع',
  'step.play': 'تشغيل',
  'step.pause': 'إيقاف مؤقت',
  'step.forward': 'تقدّم',
  'step.nextPass': 'التمريرة التالية',
  'step.last': 'النهاية',
  'speed.label': 'السرعة',
  'speed.said': {
    zero: '{count} خطوة في الثانية',
    one: 'خطوة واحدة في الثانية',
    two: 'خطوتان في الثانية',
    few: '{count} خطوات في الثانية',
    many: '{count} خطوة في الثانية',
    other: '{count} خطوة في الثانية',
  },

  'counter.step': 'الخطوة',
  'counter.comparisons': 'المقارنات',
  'counter.exchanges': 'التبديلات',
  'counter.stepOf': '{shown} من {all}',
  'counter.passesEnded': 'التمريرات المنتهية',

  'key.compared': 'العنصران المتجاوران قيد المقارنة',
  'key.moved': 'العنصران المتجاوران اللذان تبادلا مكانيهما',
  'key.settled': 'في مكانها النهائي',
  'key.asked': 'العنصران المتجاوران موضع السؤال',
  'key.deciding': 'البايت الذي يحسم عنده strncmp المقارنة',
  'table.slot': 'الخانة',
  'code.heading': 'الحلقة، من {file}',

  'results.heading': 'كيف حكمت',
  'run.heading': 'التشغيل كاملًا',
  'report.heading': 'التقرير',
  'report.intro': 'ما يطبعه {program} لبيانات هذه الصفحة، كما تكتبه دوال الطباعة الخاصة به:',
  'report.wait': 'يعرض التقرير الأعداد مرتبةً والأسماء مرتبةً، لذا ينتظر حتى تحكم على كل خطوة في ' +
    'المجموعتين كلتيهما.',

  'start.numbers': 'الأعداد قبل الترتيب.',
  'start.names': 'الأسماء قبل الترتيب.',
  'start.watching': '{start} تقدّم خطوة لمقارنة أول عنصرين متجاورين.',
  'count.exchanges': {
    '=0': 'ولا تبديل فيها',
    zero: 'ولا تبديل فيها',
    one: 'وفيها تبديل واحد',
    two: 'وفيها تبديلان',
    few: 'وفيها {count} تبديلات',
    many: 'وفيها {count} تبديلًا',
    other: 'وفيها {count} تبديل',
  },
  'passEnd.another': 'انتهت التمريرة {pass} {exchanges}، لذا سيُجري الترتيب تمريرة أخرى.',
  'passEnd.sorted.numbers': 'انتهت التمريرة {pass} {exchanges}، لذا فالأعداد مرتبة.',
  'passEnd.sorted.names': 'انتهت التمريرة {pass} {exchanges}، لذا فالأسماء مرتبة.',
  'compare.numbers.exchanged': 'التمريرة {pass}، الموضعان {left} و{right}: {first} و{second} في ' +
    'غير ترتيبهما، لذا يُبدَّلان.',
  'compare.numbers.kept': 'التمريرة {pass}، الموضعان {left} و{right}: {first} و{second} في ' +
    'ترتيبهما الصحيح، لذا يبقيان في مكانيهما.',
  'compare.names.same': 'التمريرة {pass}، الموضعان {left} و{right}: {first} و{second} متطابقان ' +
    'حتى البايت {byte}، حيث ينتهي كلاهما: فهما متساويان، لذا يبقيان في مكانيهما.',
  'compare.names.exchanged': 'التمريرة {pass}، الموضعان {left} و{right}: تُحسم المقارنة بين ' +
    '{first} و{second} عند البايت {byte}، {firstByte} مقابل {secondByte}: هما في غير ترتيبهما، ' +
    'لذا يُبدَّلان.',
  'compare.names.kept': 'التمريرة {pass}، الموضعان {left} و{right}: تُحسم المقارنة بين {first} ' +
    'و{second} عند البايت {byte}، {firstByte} مقابل {secondByte}: هما في ترتيبهما الصحيح، لذا ' +
    'يبقيان في مكانيهما.',
  'item.name': '«{name}»',
  'item.number': '{number}',
  'item.numberTagged': '{number} ({tag})',
  'byte.zero': 'الصفر الذي ينهي الاسم',
  'byte.character': '«{character}» ({code})',
  'byte.other': 'البايت {hex} الذي قيمته {code}',

  'question.comparison': 'التمريرة {pass}، الموضعان {left} و{right}: {first} و{second}. هل ' +
    'سيبدّلهما الترتيب، أم سيتركهما كما هما؟',
  'question.passEnd.numbers': 'قارنت التمريرة {pass} كل زوج من العناصر المتجاورة. هل سيُجري ' +
    'الترتيب تمريرة أخرى، أم سيتوقف لأن الأعداد مرتبة؟',
  'question.passEnd.names': 'قارنت التمريرة {pass} كل زوج من العناصر المتجاورة. هل سيُجري ' +
    'الترتيب تمريرة أخرى، أم سيتوقف لأن الأسماء مرتبة؟',
  'verdict.right': 'صحيح. {sentence}',
  'verdict.wrong': 'ليس كذلك: كانت إجابتك «{given}». {sentence}',
  'given.exchange': 'تبديلهما',
  'given.leave': 'تركهما',
  'given.another': 'إجراء تمريرة أخرى',
  'given.stop': 'التوقف',
  'tally': '{right} من {all}',
  'tally.line': 'الإجابات الصحيحة حتى الآن: {all} (في المقارنات {comparisons}، وفي نهايات ' +
    'التمريرات {passEnds})',
  'undo.offer': {
    zero: 'أُعيد البدء: لم تُلغَ أي إجابة.',
    one: 'أُعيد البدء: أُلغيت إجابة واحدة.',
    two: 'أُعيد البدء: أُلغيت إجابتان.',
    few: 'أُعيد البدء: أُلغيت {count} إجابات.',
    many: 'أُعيد البدء: أُلغيت {count} إجابة.',
    other: 'أُعيد البدء: أُلغيت {count} إجابة.',
  },
  'undo.offer.data': {
    zero: 'بيانات جديدة: لم تُلغَ أي إجابة.',
    one: 'بيانات جديدة: أُلغيت إجابة واحدة.',
    two: 'بيانات جديدة: أُلغيت إجابتان.',
    few: 'بيانات جديدة: أُلغيت {count} إجابات.',
    many: 'بيانات جديدة: أُلغيت {count} إجابة.',
    other: 'بيانات جديدة: أُلغيت {count} إجابة.',
  },

  'results.tally': 'الخطوات التي حكمت عليها صوابًا: {all}، منها في المقارنات {comparisons}، وفي ' +
    'نهايات التمريرات {passEnds}.',
  'results.expected.comparisons': 'المقارنات: توقعت {guess}، وكان عددها في التشغيل {made}.',
  'results.expected.exchanges': 'التبديلات: توقعت {guess}، وكان عددها في التشغيل {made}.',
  'results.expected.passes': 'التمريرات: توقعت {guess}، وكان عددها في التشغيل {made}.',
  'results.unread.comparisons': 'المقارنات: كتبت {item}، وهو ليس عددًا صحيحًا؛ وكان عددها في التشغيل {made}.',
  'results.unread.exchanges': 'التبديلات: كتبت {item}، وهو ليس عددًا صحيحًا؛ وكان عددها في التشغيل {made}.',
  'results.unread.passes': 'التمريرات: كتبت {item}، وهو ليس عددًا صحيحًا؛ وكان عددها في التشغيل {made}.',
  'results.allRight': 'أصبت في الحكم على كل الخطوات.',
  'results.someWrong': 'الخطوات التي أخطأت الحكم عليها؛ افتح أيًّا منها لمشاهدتها:',
  'results.step.comparison': 'الخطوة {number}: التمريرة {pass}، الموضعان {left} و{right}',
  'results.step.passEnd': 'الخطوة {number}: نهاية التمريرة {pass}',
  'results.lesson': 'ما تُظهره هذه البيانات: {lesson}',
  'run.youSaid': '{sentence} إجابتك: «{given}».',

  'picture.numbers': 'الأعداد: {items}.',
  'picture.names': 'الأسماء: {items}.',
  'picture.compared': 'قيد المقارنة: الموضعان {left} و{right}.',
  'picture.asked': 'موضع السؤال: الموضعان {left} و{right}.',
  'picture.settled': 'في مكانها النهائي: المواضع من {from} إلى {to}.',

  // The messages that use these two say the count after a verb or a preposition, so their 'two'
  // forms are in the accusative and genitive.
  'count.comparisons': {
    zero: '{count} مقارنة',
    one: 'مقارنة واحدة',
    two: 'مقارنتين',
    few: '{count} مقارنات',
    many: '{count} مقارنة',
    other: '{count} مقارنة',
  },
  'count.passes': {
    zero: '{count} تمريرة',
    one: 'تمريرة واحدة',
    two: 'تمريرتين',
    few: '{count} تمريرات',
    many: '{count} تمريرة',
    other: '{count} تمريرة',
  },
  'growth.heading': 'كيف يزداد العمل',
  'growth.intro': 'الخطوات أعلاه ترتّب {most} عنصرًا على الأكثر، وهذا أقل من أن يُظهر لماذا ترتيب ' +
    'الفقاعات بطيء. أما هنا فدالة الترتيب نفسها المكتوبة بلغة \u2066C++\u2069 ترتّب قوائم بكل ' +
    'الأطوال من 1 إلى {longest}: مرتبة سلفًا، وبترتيب معكوس، ومخلوطة عشوائيًا. وهي تكتفي بعدّ ' +
    'عملها، ولا تسجّل أي خطوة.',
  'growth.question': 'قبل أن ترى النتائج: كم مقارنة تتوقع أن يُجري الترتيب على قائمة أعداد طولها ' +
    '{length} بترتيب معكوس؟',
  'growth.show': 'اعرض النتائج',
  'growth.verdict': 'أجرى الترتيب {made} على قائمة أعداد طولها {length} بترتيب معكوس: في {passes}، ' +
    'بواقع {perPass} في كل منها.',
  'growth.verdict.guessed': 'توقعت {guess}؛ أما الترتيب فأجرى {made} على قائمة أعداد طولها {length} ' +
    'بترتيب معكوس: في {passes}، بواقع {perPass} في كل منها.',
  'growth.note.double': 'مضاعفة الطول تجعل العمل نحو أربعة أضعاف: قائمة أعداد بترتيب معكوس طولها ' +
    '{short} تحتاج إلى {shortWork}، وقائمة طولها {long} تحتاج إلى {longWork}، أي {times} أضعاف ذلك.',
  'growth.note.bounds': 'كل تمريرة تمرّ على القائمة كلها، لذا لا تحتاج قائمة طولها \u2066n\u2069 إلى ' +
    'مقارنات أقل مما تحتاج إليه قائمة مرتبة سلفًا، أي \u2066n \u2212 1\u2069 في تمريرة واحدة، ولا إلى ' +
    'مقارنات أكثر مما تحتاج إليه قائمة بترتيب معكوس، أي \u2066n\u00b7(n \u2212 1)\u2069 في ' +
    '\u2066n\u2069 تمريرة: وهذان هما الخطان المنقَّطان، وتقع عليهما القوائم المرتبة سلفًا والمعكوسة ' +
    'عند كل طول.',
  'growth.note.shuffled': 'تقع الأعداد المخلوطة عشوائيًا بين الخطين، أقرب إلى الخط الأعلى: قائمة ' +
    'طولها {length} خُلطت بالبذرة {seed} احتاجت إلى {comparisons} في {passes} {exchanges}، أي ' +
    'تبديل واحد لكل زوج من الأعداد كان في غير ترتيبه.',
  'growth.plot.comparisons': 'رسم بياني لعدد المقارنات مقابل طول القائمة، من 1 إلى {longest}، لقوائم ' +
    'مرتبة سلفًا، وبترتيب معكوس، ومخلوطة عشوائيًا، بين أقل عدد من المقارنات وأكبر عدد يمكن أن ' +
    'تحتاج إليه قائمة. ويضم جدول النتائج كل النقاط.',
  'growth.plot.exchanges': 'رسم بياني لعدد التبديلات مقابل طول القائمة، من 1 إلى {longest}، لقوائم ' +
    'مرتبة سلفًا، وبترتيب معكوس، ومخلوطة عشوائيًا. ويضم جدول النتائج كل النقاط.',
  'growth.axis.length': 'طول القائمة',
  'growth.axis.comparisons': 'المقارنات',
  'growth.axis.exchanges': 'التبديلات',
  'growth.bound.fewest': '\u200f\u2066n \u2212 1\u2069، الحد الأدنى',
  'growth.bound.most': '\u200f\u2066n\u00b7(n \u2212 1)\u2069، الحد الأقصى',
  'growth.order.sorted': 'مرتبة سلفًا',
  'growth.order.reversed': 'بترتيب معكوس',
  'growth.order.shuffled': 'مخلوطة عشوائيًا',
  'growth.bounds': 'الحد الأدنى والحد الأقصى لعدد المقارنات',
  'growth.seed.label': 'بذرة الخلط: عدد صحيح من 0 إلى {most}',
  'growth.seed.error': 'يجب أن تكون البذرة عددًا صحيحًا من 0 إلى {most}، بلا إشارة ولا فاصلة عشرية.',
  'growth.seed.shuffle': 'اخلط بهذه البذرة',
  'growth.table.summary': 'النتائج في جدول، طولًا بعد طول',
  'growth.table.length': 'الطول',
  'growth.table.comparisons': 'المقارنات',
  'growth.table.exchanges': 'التبديلات',
  'growth.table.passes': 'التمريرات',

  'worksheet.title.numbers': 'ورقة عمل: ترتيب الفقاعات لقائمة أعداد',
  'worksheet.title.names': 'ورقة عمل: ترتيب الفقاعات لقائمة أسماء',
  'worksheet.task.numbers': 'رتّب هذه الأعداد كما يرتّبها ترتيب الفقاعات في \u2066bubble-demo\u2069: ' +
    '{items}. بعد كل تمريرة، اكتب القائمة كما أصبحت، وعدد التبديلات التي أجرتها تلك التمريرة.',
  'worksheet.task.names': 'رتّب هذه الأسماء كما يرتّبها ترتيب الفقاعات في \u2066bubble-demo\u2069، ' +
    'مقارنًا إياها بايتًا بايتًا كما يفعل \u2066strncmp\u2069: {items}. بعد كل تمريرة، اكتب القائمة ' +
    'كما أصبحت، وعدد التبديلات التي أجرتها تلك التمريرة.',
  'worksheet.pass': 'التمريرة',
  'worksheet.list': 'القائمة بعد التمريرة',
  'worksheet.exchanges': 'التبديلات',
  'worksheet.blankTotals': 'المجموع: عدد المقارنات ______، وعدد التمريرات ______، وعدد التبديلات ' +
    '______.',
  'worksheet.answers': 'الإجابات، من تشغيل دالة الترتيب المكتوبة بلغة \u2066C++\u2069',
  'print.hint': 'اطبع هذه الصفحة (\u2066Ctrl+P\u2069) لتحصل على ورقة عمل للبيانات المعروضة: صف ' +
    'لكل تمريرة لتملأه، والإجابات في صفحة مستقلة.',
  'worksheet.totals': 'انتهت عملية الترتيب {exchanges}، بعد {comparisons} في {passes} في المجموع.',
  'worksheet.wait': 'كما ينتظر التقرير، لا تُطبع ورقة العمل إلا بعد أن تحكم على كل خطوة في هذه ' +
    'البيانات، لأن إجاباتها تكشف الخطوات التي لم تحكم عليها بعد. أو اختر مشاهدة كل خطوة، ثم اطبع ' +
    'من جديد.',
};
