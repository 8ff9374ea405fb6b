// The page's words in Brazilian Portuguese (words.js says how a message is written). Placeholders
// in braces are filled by the page; a message given as an object is chosen by its count.
export default {
  'language.label': 'Idioma',
  'page.title': 'Ordenação por bolha (bubble sort), passo a passo: {program}',
  'page.heading': 'Ordenação por bolha (bubble sort), passo a passo',
  'page.intro': 'Cada passo desta página é feito pela rotina de ordenação em C++ do {program}, ' +
    'compilada para WebAssembly e executada aqui mesmo, no seu navegador: a página ' +
    'só desenha o que a rotina informa. Em cada passada, cada elemento é comparado com seu ' +
    'vizinho da direita, e os dois são trocados quando estão fora de ordem, ou seja, quando o ' +
    'da esquerda é maior; os nomes são comparados byte a byte com {strncmp}. A ordenação ' +
    'termina depois de uma passada sem nenhuma troca. Acompanhe passo a passo ou julgue cada ' +
    'passo antes que ele apareça: a própria execução da ordenação diz se você acertou.',
  'page.programRefused': 'Os dados do próprio programa, em {file}, não seguem as regras da página, ' +
    'então ela não pode começar com eles: {error}',
  'page.loadError': 'Não foi possível iniciar a ordenação, então esta página não pode mostrá-la ' +
    '({error}). Tente um navegador atualizado.',

  'data.heading': 'Os dados',
  'data.numbers': 'Números: {rule}, separados por espaços ou vírgulas',
  'data.names': 'Nomes: {rule}, separados por espaços ou vírgulas',
  'rule.numbers': 'até {most} números inteiros de {least} a {greatest}',
  'rule.names': 'até {most} nomes de no máximo {bytes} bytes cada',
  'item.quoted': '\u201c{text}\u201d',
  'error.empty.numbers': 'A lista está vazia: digite pelo menos um número.',
  'error.empty.names': 'A lista está vazia: digite pelo menos um nome.',
  'error.tooMany.numbers': {
    one: 'A lista tem {count} número; a página ordena no máximo {most}.',
    many: 'A lista tem {count} de números; a página ordena no máximo {most}.',
    other: 'A lista tem {count} números; a página ordena no máximo {most}.',
  },
  'error.tooMany.names': {
    one: 'A lista tem {count} nome; a página ordena no máximo {most}.',
    many: 'A lista tem {count} de nomes; a página ordena no máximo {most}.',
    other: 'A lista tem {count} nomes; a página ordena no máximo {most}.',
  },
  'error.notWhole': '{item} (número {place}) não é um número inteiro: use os algarismos de 0 a 9, ' +
    'com um sinal de menos antes de um número negativo.',
  'error.outOfRange': '{item} (número {place}) está fora do intervalo dos inteiros com sinal de 32 ' +
    'bits, de {least} a {greatest}.',
  'error.tooLong': {
    one: '{item} (nome {place}) tem {count} byte; um compartimento de {slot} bytes comporta no máximo ' +
      '{most} e o zero que termina o nome.',
    many: '{item} (nome {place}) tem {count} de bytes; um compartimento de {slot} bytes comporta no ' +
      'máximo {most} e o zero que termina o nome.',
    other: '{item} (nome {place}) tem {count} bytes; um compartimento de {slot} bytes comporta no ' +
      'máximo {most} e o zero que termina o nome.',
  },
  'data.sort': 'Ordenar estes dados',
  'data.case': 'Ou escolha dados que ensinem algo',
  'data.status.same': 'Estes dados já estão em exibição: não há nada novo para ordenar.',
  'data.status.sorted': 'Ordenados: acima aparecem agora estes dados.',

  'link.copy': 'Copiar um link para esta página como ela está agora',
  'link.label': 'Link para esta página como ela está agora',
  'link.copied': 'O link foi copiado: quem abri-lo vai encontrar estes mesmos dados, com a mesma ' +
    'escolha do que ordenar e de como.',
  'link.selected': 'O link está selecionado no campo abaixo: copie-o com o comando de copiar do seu ' +
    'sistema.',

  'case.program': 'Os dados do próprio programa',
  'case.program.note': 'As listas que o próprio bubble-demo ordena e imprime.',
  'case.sorted': 'Números já ordenados',
  'case.sorted.watchFor': 'Já estão em ordem: observe se aparece algum par fora de ordem e ' +
    'quando a ordenação pode parar.',
  'case.sorted.lesson': 'Já estão em ordem: a primeira passada não encontra vizinhos fora de ' +
    'ordem, então ela também é a última.',
  'case.reversed': 'Números em ordem inversa',
  'case.reversed.watchFor': 'Em ordem inversa: conte as trocas de cada passada.',
  'case.reversed.lesson': 'Em ordem inversa: a primeira passada troca em todas as comparações, ' +
    'e cada passada seguinte faz uma troca a menos, pois mais um número fica no seu lugar no ' +
    'final; uma última passada não encontra nada para trocar. Nenhum conjunto de cinco números ' +
    'dá mais trabalho.',
  'case.smallest-last': 'O menor número por último',
  'case.smallest-last.watchFor': 'O menor número no final: observe quanto ele anda em cada ' +
    'passada.',
  'case.smallest-last.lesson': 'O menor, lá no final, anda só uma posição por passada em ' +
    'direção ao início, então a ordenação leva tantas passadas quantos números houver.',
  'case.largest-first': 'O maior número primeiro',
  'case.largest-first.watchFor': 'O maior número no início: observe quanto ele anda na primeira ' +
    'passada.',
  'case.largest-first.lesson': 'O maior, lá no início, sobe até o final já na primeira passada; ' +
    'mais uma passada não encontra nada para trocar.',
  'case.equal': 'Números iguais',
  'case.equal.watchFor': 'Números iguais, marcados com a e b na ordem em que começam: observe ' +
    'se a continua antes de b.',
  'case.equal.lesson': 'Números iguais, marcados com a e b na ordem em que começam: vizinhos ' +
    'iguais nunca são trocados, então a continua antes de b.',
  'case.long-beginning': 'Nomes com um início longo em comum',
  'case.long-beginning.watchFor': 'Nomes com um início longo em comum: observe o byte em que o ' +
    'strncmp decide.',
  'case.long-beginning.lesson': 'Os nomes coincidem nos seis primeiros bytes ou mais, então o ' +
    'strncmp só decide lá no fundo do compartimento.',
  'case.capitals': 'Nomes que diferem só nas maiúsculas',
  'case.capitals.watchFor': 'As mesmas letras, com as maiúsculas em outros lugares: observe o byte de uma ' +
    'maiúscula contra o de uma minúscula.',
  'case.capitals.lesson': 'As mesmas letras, com as maiúsculas em outros lugares: o byte de qualquer maiúscula ' +
    'é menor que o de qualquer minúscula, então BOB vem primeiro e bob por último.',
  'case.nine-bytes': 'Um nome de nove bytes',
  'case.nine-bytes.watchFor': 'Um nome de nove bytes ocupa todo o seu compartimento, menos o ' +
    'último byte, o zero que o termina: observe valentin contra valentina.',
  'case.nine-bytes.lesson': 'Um nome de nove bytes ocupa todo o seu compartimento, menos o ' +
    'último byte, o zero que o termina; o zero de valentin vem antes do a de valentina.',
  'case.own': 'Seus próprios dados',
  'case.own.note': 'Os dados que você digitou.',

  'stage.heading': 'Acompanhe a ordenação ou julgue-a',
  'which.legend': 'Ordenar',
  'which.numbers': 'os números',
  'which.names': 'os nomes',
  'mode.legend': 'Como',
  'mode.watch': 'acompanhar cada passo',
  'mode.judge': 'julgar cada passo antes que ele apareça',

  'expect.prompt': 'Antes de começar, se quiser: quantos você espera de cada um?',
  'expect.comparisons': 'Comparações',
  'expect.exchanges': 'Trocas',
  'expect.passes': 'Passadas',
  'expect.error': '{item} não é um número inteiro: use os algarismos de 0 a 9, ou deixe o campo vazio.',

  'judgingControls.label': 'Sua resposta',
  'answer.exchange': 'Trocar os dois',
  'answer.leave': 'Deixar como estão',
  'answer.another': 'Fazer outra passada',
  'answer.stop': 'Parar: já estão ordenados',
  'judge.next': 'Próximo passo',
  'judge.again': 'Começar de novo',
  'judge.undo': 'Desfazer',
  'judge.back': 'Voltar aos resultados',

  'keyName.home': 'Home',
  'keyName.end': 'End',
  'keyName.pageUp': 'PgUp',
  'keyName.pageDown': 'PgDn',
  'keyName.space': 'Espaço',
  'keyName.escape': 'Esc',

  'sound.toggle': 'Som',
  'sound.volume': 'Volume',

  'watchingControls.label': 'Passos',
  'step.first': 'Início',
  'step.previousPass': 'Passada anterior',
  'step.back': 'Voltar',
  'step.play': 'Reproduzir',
  'step.pause': 'Pausar',
  'step.forward': 'Avançar',
  'step.nextPass': 'Próxima passada',
  'step.last': 'Fim',
  'speed.label': 'Velocidade',
  'speed.said': {
    one: '{count} passo por segundo',
    many: '{count} de passos por segundo',
    other: '{count} passos por segundo',
  },

  'counter.step': 'Passo',
  'counter.comparisons': 'Comparações',
  'counter.exchanges': 'Trocas',
  'counter.stepOf': '{shown} de {all}',
  'counter.passesEnded': 'Passadas concluídas',

  'key.compared': 'os dois vizinhos comparados',
  'key.moved': 'os dois vizinhos trocados',
  'key.settled': 'já no lugar definitivo',
  'key.asked': 'os dois vizinhos da pergunta',
  'key.deciding': 'o byte em que o strncmp decide',
  'table.slot': 'compartimento',
  'code.heading': 'O laço, extraído de {file}',

  'results.heading': 'Como você julgou',
  'run.heading': 'A execução completa',
  'report.heading': 'O relatório',
  'report.intro': 'O que o {program} imprime para os dados desta página, escrito pelas suas ' +
    'próprias rotinas de impressão:',
  'report.wait': 'O relatório mostra tanto os números quanto os nomes já ordenados, por isso só ' +
    'aparece depois que você julgar todos os passos dos dois.',

  'start.numbers': 'Os números antes da ordenação.',
  'start.names': 'Os nomes antes da ordenação.',
  'start.watching': '{start} Avance um passo para comparar os dois primeiros vizinhos.',
  'count.exchanges': {
    '=0': 'sem nenhuma troca',
    one: 'com {count} troca',
    many: 'com {count} de trocas',
    other: 'com {count} trocas',
  },
  'passEnd.another': 'A passada {pass} termina {exchanges}, então a ordenação faz outra passada.',
  'passEnd.sorted.numbers': 'A passada {pass} termina {exchanges}, então os números estão ' +
    'ordenados.',
  'passEnd.sorted.names': 'A passada {pass} termina {exchanges}, então os nomes estão ordenados.',
  'compare.numbers.exchanged': 'Passada {pass}, posições {left} e {right}: {first} e {second} ' +
    'estão fora de ordem, então são trocados.',
  'compare.numbers.kept': 'Passada {pass}, posições {left} e {right}: {first} e {second} estão ' +
    'em ordem, então ficam onde estão.',
  'compare.names.same': 'Passada {pass}, posições {left} e {right}: {first} e {second} ' +
    'coincidem até o byte {byte}, onde os dois terminam: são iguais, então ficam onde estão.',
  'compare.names.exchanged': 'Passada {pass}, posições {left} e {right}: a comparação entre ' +
    '{first} e {second} se decide no byte {byte}, {firstByte} contra {secondByte}: estão fora ' +
    'de ordem, então são trocados.',
  'compare.names.kept': 'Passada {pass}, posições {left} e {right}: a comparação entre {first} ' +
    'e {second} se decide no byte {byte}, {firstByte} contra {secondByte}: estão em ordem, ' +
    'então ficam onde estão.',
  'item.name': '“{name}”',
  'item.number': '{number}',
  'item.numberTagged': '{number} ({tag})',
  'byte.zero': 'o zero que termina o nome',
  'byte.character': '“{character}” ({code})',
  'byte.other': 'o byte {hex} (de valor {code})',

  'question.comparison': 'Passada {pass}, posições {left} e {right}: {first} e {second}. A ' +
    'ordenação vai trocá-los ou deixá-los como estão?',
  'question.passEnd.numbers': 'A passada {pass} já comparou todos os pares de vizinhos. A ' +
    'ordenação vai fazer outra passada ou parar porque os números estão ordenados?',
  'question.passEnd.names': 'A passada {pass} já comparou todos os pares de vizinhos. A ' +
    'ordenação vai fazer outra passada ou parar porque os nomes estão ordenados?',
  'verdict.right': 'Certo. {sentence}',
  'verdict.wrong': 'Não foi isso: você respondeu “{given}”. {sentence}',
  'given.exchange': 'trocar os dois',
  'given.leave': 'deixar como estão',
  'given.another': 'fazer outra passada',
  'given.stop': 'parar',
  'tally': '{right} de {all}',
  'tally.line': 'Acertos até agora: {all} (comparações: {comparisons}; fins de passada: ' +
    '{passEnds})',
  'undo.offer': {
    one: 'Você recomeçou: {count} resposta foi descartada.',
    many: 'Você recomeçou: {count} de respostas foram descartadas.',
    other: 'Você recomeçou: {count} respostas foram descartadas.',
  },
  'undo.offer.data': {
    one: 'Dados novos: {count} resposta foi descartada.',
    many: 'Dados novos: {count} de respostas foram descartadas.',
    other: 'Dados novos: {count} respostas foram descartadas.',
  },

  'results.tally': 'Você julgou certo {all} passos: {comparisons} comparações e {passEnds} fins ' +
    'de passada.',
  'results.expected.comparisons': 'Comparações: você esperava {guess}; a execução fez {made}.',
  'results.expected.exchanges': 'Trocas: você esperava {guess}; a execução fez {made}.',
  'results.expected.passes': 'Passadas: você esperava {guess}; a execução fez {made}.',
  'results.unread.comparisons': 'Comparações: você escreveu {item}, que não é um número inteiro; a execução fez {made}.',
  'results.unread.exchanges': 'Trocas: você escreveu {item}, que não é um número inteiro; a execução fez {made}.',
  'results.unread.passes': 'Passadas: você escreveu {item}, que não é um número inteiro; a execução fez {made}.',
  'results.allRight': 'Você julgou certo todos os passos.',
  'results.someWrong': 'Passos que você julgou errado (abra um para revê-lo):',
  'results.step.comparison': 'Passo {number}: passada {pass}, posições {left} e {right}',
  'results.step.passEnd': 'Passo {number}: fim da passada {pass}',
  'results.lesson': 'O que estes dados mostram: {lesson}',
  'run.youSaid': '{sentence} Você respondeu: “{given}”.',

  'picture.numbers': 'Os números: {items}.',
  'picture.names': 'Os nomes: {items}.',
  'picture.compared': 'Comparadas: posições {left} e {right}.',
  'picture.asked': 'Em questão: posições {left} e {right}.',
  'picture.settled': 'Já no lugar definitivo: posições {from} a {to}.',

  'count.comparisons': {
    '=0': '{count} comparações',
    one: '{count} comparação',
    many: '{count} de comparações',
    other: '{count} comparações',
  },
  'count.passes': {
    '=0': '{count} passadas',
    one: '{count} passada',
    many: '{count} de passadas',
    other: '{count} passadas',
  },
  'growth.heading': 'Como o trabalho cresce',
  'growth.intro': 'Os passos acima ordenam no máximo {most} itens, poucos demais para ver por que a ' +
    'ordenação por bolha é lenta. Aqui, a mesma rotina em C++ ordena listas de todos os tamanhos, de ' +
    '1 a {longest}: já em ordem, em ordem inversa e em ordem aleatória. Ela só conta o próprio ' +
    'trabalho e não registra nenhum passo.',
  'growth.question': 'Antes de ver os resultados: quantas comparações você espera que a ordenação ' +
    'faça com {length} números em ordem inversa?',
  'growth.show': 'Mostrar os resultados',
  'growth.verdict': 'A ordenação fez {made} com {length} números em ordem inversa: {passes} de ' +
    '{perPass} cada.',
  'growth.verdict.guessed': 'Você esperava {guess}; a ordenação fez {made} com {length} números em ' +
    'ordem inversa: {passes} de {perPass} cada.',
  'growth.note.double': 'Dobrar o tamanho multiplica o trabalho por cerca de quatro: {short} números ' +
    'em ordem inversa levam {shortWork}, e {long} levam {longWork}: {times} vezes essa quantidade.',
  'growth.note.bounds': 'Cada passada percorre a lista inteira, então nenhuma lista de n números ' +
    'precisa de menos comparações que uma já ordenada, n \u2212 1 numa única passada, nem de mais ' +
    'que uma em ordem inversa, n\u00b7(n \u2212 1) em n passadas: são as duas linhas pontilhadas, ' +
    'que as listas já ordenadas e as invertidas tocam em todos os tamanhos.',
  'growth.note.shuffled': 'Os números em ordem aleatória ficam entre as duas linhas, mais perto da de ' +
    'cima: {length} números embaralhados com a semente {seed} precisaram de {comparisons} em ' +
    '{passes}, {exchanges}: uma para cada par de números que estava fora de ordem.',
  'growth.plot.comparisons': 'Gráfico das comparações em função do tamanho da lista, de 1 a ' +
    '{longest}, para listas já em ordem, em ordem inversa e em ordem aleatória, entre o mínimo e o ' +
    'máximo que uma lista pode exigir. A tabela dos resultados traz todos os pontos.',
  'growth.plot.exchanges': 'Gráfico das trocas em função do tamanho da lista, de 1 a {longest}, para ' +
    'listas já em ordem, em ordem inversa e em ordem aleatória. A tabela dos resultados traz todos ' +
    'os pontos.',
  'growth.axis.length': 'Tamanho da lista',
  'growth.axis.comparisons': 'Comparações',
  'growth.axis.exchanges': 'Trocas',
  'growth.bound.fewest': 'n \u2212 1, o mínimo',
  'growth.bound.most': 'n\u00b7(n \u2212 1), o máximo',
  'growth.order.sorted': 'já em ordem',
  'growth.order.reversed': 'em ordem inversa',
  'growth.order.shuffled': 'em ordem aleatória',
  'growth.bounds': 'o mínimo e o máximo de comparações',
  'growth.seed.label': 'Semente do embaralhamento: um número inteiro de 0 a {most}',
  'growth.seed.error': 'A semente deve ser um número inteiro de 0 a {most}, sem sinal nem casas ' +
    'decimais.',
  'growth.seed.shuffle': 'Embaralhar com esta semente',
  'growth.table.summary': 'Os resultados em uma tabela, tamanho por tamanho',
  'growth.table.length': 'Tamanho',
  'growth.table.comparisons': 'Comparações',
  'growth.table.exchanges': 'Trocas',
  'growth.table.passes': 'Passadas',

  'worksheet.title.numbers': 'Folha de exercícios: ordenação por bolha de números',
  'worksheet.title.names': 'Folha de exercícios: ordenação por bolha de nomes',
  'worksheet.task.numbers': 'Ordene estes números como faz a ordenação por bolha do bubble-demo: ' +
    '{items}. Depois de cada passada, escreva como a lista ficou e quantas trocas essa passada fez.',
  'worksheet.task.names': 'Ordene estes nomes como faz a ordenação por bolha do bubble-demo, ' +
    'comparando-os byte a byte como faz o strncmp: {items}. Depois de cada passada, escreva como a ' +
    'lista ficou e quantas trocas essa passada fez.',
  'worksheet.pass': 'Passada',
  'worksheet.list': 'A lista depois da passada',
  'worksheet.exchanges': 'Trocas',
  'worksheet.blankTotals': 'No total: ______ comparações em ______ passadas, com ______ trocas.',
  'worksheet.answers': 'Respostas, tiradas da execução da rotina em C++',
  'print.hint': 'Imprima esta página (Ctrl+P) para ter uma folha de exercícios com os dados em ' +
    'exibição: uma linha por passada para preencher, e as respostas numa página à parte.',
  'worksheet.totals': 'No total: {comparisons} em {passes}, {exchanges}.',
  'worksheet.wait': 'Assim como o relatório, a folha de exercícios só é impressa depois que você ' +
    'julgar todos os passos destes dados: as respostas dela revelariam os passos que ainda faltam ' +
    'julgar. Ou escolha acompanhar cada passo e imprima de novo.',
};
