// The page's words in Spanish (words.js says how a message is written). Placeholders in braces
// are filled by the page; a message given as an object is chosen by its count.
export default {
  'language.label': 'Idioma',
  'page.title': 'Ordenamiento de burbuja, paso a paso: {program}',
  'page.heading': 'Ordenamiento de burbuja, paso a paso',
  'page.intro': 'Cada paso de esta página lo realiza la rutina de ordenamiento en C++ de ' +
    '{program}, compilada a WebAssembly y ejecutada aquí, en tu navegador: la ' +
    'página solo dibuja lo que la rutina le indica. En cada pasada se compara cada elemento con ' +
    'su vecino de la derecha y se intercambian los dos cuando están desordenados, es decir, ' +
    'cuando el de la izquierda es mayor; los nombres se comparan byte a byte con {strncmp}. El ' +
    'ordenamiento termina tras una pasada sin intercambios. Obsérvalo paso a paso o juzga cada ' +
    'paso antes de que se muestre: la propia ejecución del ordenamiento te dice si acertaste.',
  'page.programRefused': 'Los datos del propio programa, en {file}, no cumplen las reglas de la ' +
    'página, así que esta no puede empezar con ellos: {error}',
  'page.loadError': 'No se pudo iniciar el ordenamiento, así que esta página no puede mostrarlo ' +
    '({error}). Prueba con un navegador actualizado.',

  'data.heading': 'Los datos',
  'data.numbers': 'Números: {rule}, separados por espacios o comas',
  'data.names': 'Nombres: {rule}, separados por espacios o comas',
  'rule.numbers': 'hasta {most} números enteros entre {least} y {greatest}',
  'rule.names': 'hasta {most} nombres de {bytes} bytes como máximo cada uno',
  'item.quoted': '\u201c{text}\u201d',
  'error.empty.numbers': 'La lista está vacía: escribe al menos un número.',
  'error.empty.names': 'La lista está vacía: escribe al menos un nombre.',
  'error.tooMany.numbers': {
    one: 'La lista tiene {count} número; la página ordena como máximo {most}.',
    many: 'La lista tiene {count} de números; la página ordena como máximo {most}.',
    other: 'La lista tiene {count} números; la página ordena como máximo {most}.',
  },
  'error.tooMany.names': {
    one: 'La lista tiene {count} nombre; la página ordena como máximo {most}.',
    many: 'La lista tiene {count} de nombres; la página ordena como máximo {most}.',
    other: 'La lista tiene {count} nombres; la página ordena como máximo {most}.',
  },
  'error.notWhole': '{item} (número {place}) no es un número entero: usa las cifras del 0 al 9, con ' +
    'un signo menos delante de un número negativo.',
  'error.outOfRange': '{item} (número {place}) está fuera del rango de los enteros con signo de 32 ' +
    'bits, de {least} a {greatest}.',
  'error.tooLong': {
    one: '{item} (nombre {place}) ocupa {count} byte; una casilla de {slot} bytes admite como máximo ' +
      '{most} y el cero que termina el nombre.',
    many: '{item} (nombre {place}) ocupa {count} de bytes; una casilla de {slot} bytes admite como ' +
      'máximo {most} y el cero que termina el nombre.',
    other: '{item} (nombre {place}) ocupa {count} bytes; una casilla de {slot} bytes admite como ' +
      'máximo {most} y el cero que termina el nombre.',
  },
  'data.sort': 'Ordenar estos datos',
  'data.case': 'O elige datos que enseñen algo',
  'data.status.same': 'Estos datos ya están a la vista: no hay nada nuevo que ordenar.',
  'data.status.sorted': 'Ordenados: arriba se muestran ahora estos datos.',

  'link.copy': 'Copiar un enlace a esta página tal como está',
  'link.label': 'Enlace a esta página tal como está',
  'link.copied': 'Enlace copiado: quien lo abra encontrará estos mismos datos, con la misma elección de ' +
    'qué ordenar y cómo.',
  'link.selected': 'El enlace está seleccionado en el campo de abajo: cópialo con el comando de copiar ' +
    'de tu sistema.',

  'case.program': 'Los datos del propio programa',
  'case.program.note': 'Las listas que el propio bubble-demo ordena e imprime.',
  'case.sorted': 'Números ya ordenados',
  'case.sorted.watchFor': 'Ya están en orden: fíjate en si aparece algún par desordenado y en ' +
    'cuándo puede detenerse el ordenamiento.',
  'case.sorted.lesson': 'Ya están en orden: la primera pasada no encuentra vecinos ' +
    'desordenados, así que también es la última.',
  'case.reversed': 'Números en orden inverso',
  'case.reversed.watchFor': 'En orden inverso: cuenta los intercambios de cada pasada.',
  'case.reversed.lesson': 'En orden inverso: la primera pasada intercambia en cada comparación, ' +
    'y cada pasada siguiente hace un intercambio menos, porque al final queda un número más en ' +
    'su lugar; una última pasada no encuentra nada que intercambiar. Ningún conjunto de cinco ' +
    'números exige más trabajo.',
  'case.smallest-last': 'El número menor al final',
  'case.smallest-last.watchFor': 'El número menor está al final: fíjate en cuánto avanza en ' +
    'cada pasada.',
  'case.smallest-last.lesson': 'El menor, que está al final, avanza hacia el principio solo un ' +
    'lugar por pasada, así que el ordenamiento necesita tantas pasadas como números hay.',
  'case.largest-first': 'El número mayor al principio',
  'case.largest-first.watchFor': 'El número mayor está al principio: fíjate en cuánto avanza en ' +
    'la primera pasada.',
  'case.largest-first.lesson': 'El mayor, que está al principio, sube hasta el final ya en la ' +
    'primera pasada; una pasada más no encuentra nada que intercambiar.',
  'case.equal': 'Números iguales',
  'case.equal.watchFor': 'Números iguales, marcados con a y b según el orden en que empiezan: ' +
    'fíjate en si a se mantiene delante de b.',
  'case.equal.lesson': 'Números iguales, marcados con a y b según el orden en que empiezan: los ' +
    'vecinos iguales nunca se intercambian, así que a se mantiene delante de b.',
  'case.long-beginning': 'Nombres con un comienzo largo en común',
  'case.long-beginning.watchFor': 'Nombres con un comienzo largo en común: fíjate en el byte en ' +
    'el que decide strncmp.',
  'case.long-beginning.lesson': 'Los nombres coinciden en sus seis primeros bytes o más, así ' +
    'que strncmp decide muy al fondo de la casilla.',
  'case.capitals': 'Nombres que solo difieren en las mayúsculas',
  'case.capitals.watchFor': 'Las mismas letras, con las mayúsculas en otros sitios: fíjate en el byte de una ' +
    'mayúscula frente al de una minúscula.',
  'case.capitals.lesson': 'Las mismas letras, con las mayúsculas en otros sitios: el byte de cualquier ' +
    'mayúscula es menor que el de cualquier minúscula, así que BOB va primero y bob, último.',
  'case.nine-bytes': 'Un nombre de nueve bytes',
  'case.nine-bytes.watchFor': 'Un nombre de nueve bytes llena su casilla salvo el último byte, ' +
    'el cero que lo termina: fíjate en valentin frente a valentina.',
  'case.nine-bytes.lesson': 'Un nombre de nueve bytes llena su casilla salvo el último byte, el ' +
    'cero que lo termina; el cero de valentin va antes que la a de valentina.',
  'case.own': 'Tus propios datos',
  'case.own.note': 'Los datos que escribiste.',

  'stage.heading': 'Observa el ordenamiento o júzgalo',
  'which.legend': 'Ordenar',
  'which.numbers': 'los números',
  'which.names': 'los nombres',
  'mode.legend': 'Cómo',
  'mode.watch': 'observar cada paso',
  'mode.judge': 'juzgar cada paso antes de que se muestre',

  'expect.prompt': 'Antes de empezar, si quieres: ¿cuántos esperas de cada uno?',
  'expect.comparisons': 'Comparaciones',
  'expect.exchanges': 'Intercambios',
  'expect.passes': 'Pasadas',
  'expect.error': '{item} no es un número entero: usa las cifras del 0 al 9, o deja el campo vacío.',

  'judgingControls.label': 'Tu respuesta',
  'answer.exchange': 'Intercambiarlos',
  'answer.leave': 'Dejarlos como están',
  'answer.another': 'Hacer otra pasada',
  'answer.stop': 'Parar: ya están ordenados',
  'judge.next': 'Paso siguiente',
  'judge.again': 'Empezar de nuevo',
  'judge.undo': 'Deshacer',
  'judge.back': 'Volver a los resultados',

  'keyName.home': 'Home',
  'keyName.end': 'End',
  'keyName.pageUp': 'PgUp',
  'keyName.pageDown': 'PgDn',
  'keyName.space': 'Espacio',
  'keyName.escape': 'Esc',

  'sound.toggle': 'Sonido',
  'sound.volume': 'Volumen',

  'watchingControls.label': 'Pasos',
  'step.first': 'Inicio',
  'step.previousPass': 'Pasada anterior',
  'step.back': 'Atrás',
  'step.play': 'Reproducir',
  'step.pause': 'Pausa',
  'step.forward': 'Adelante',
  'step.nextPass': 'Pasada siguiente',
  'step.last': 'Final',
  'speed.label': 'Velocidad',
  'speed.said': {
    one: '{count} paso por segundo',
    many: '{count} de pasos por segundo',
    other: '{count} pasos por segundo',
  },

  'counter.step': 'Paso',
  'counter.comparisons': 'Comparaciones',
  'counter.exchanges': 'Intercambios',
  'counter.stepOf': '{shown} de {all}',
  'counter.passesEnded': 'Pasadas terminadas',

  'key.compared': 'los dos vecinos comparados',
  'key.moved': 'los dos vecinos intercambiados',
  'key.settled': 'ya en su lugar definitivo',
  'key.asked': 'los dos vecinos por los que se pregunta',
  'key.deciding': 'el byte en el que decide strncmp',
  'table.slot': 'casilla',
  'code.heading': 'El bucle, tomado de {file}',

  'results.heading': 'Cómo juzgaste',
  'run.heading': 'La ejecución completa',
  'report.heading': 'El informe',
  'report.intro': 'Lo que {program} imprime para los datos de esta página, escrito por sus ' +
    'propias rutinas de impresión:',
  'report.wait': 'El informe muestra ordenados tanto los números como los nombres, así que no ' +
    'aparece hasta que hayas juzgado cada paso de ambos.',

  'start.numbers': 'Los números antes del ordenamiento.',
  'start.names': 'Los nombres antes del ordenamiento.',
  'start.watching': '{start} Avanza un paso para comparar los dos primeros vecinos.',
  'count.exchanges': {
    '=0': 'sin intercambios',
    one: 'con {count} intercambio',
    many: 'con {count} de intercambios',
    other: 'con {count} intercambios',
  },
  'passEnd.another': 'La pasada {pass} termina {exchanges}, así que el ordenamiento hace otra ' +
    'pasada.',
  'passEnd.sorted.numbers': 'La pasada {pass} termina {exchanges}, así que los números están ' +
    'ordenados.',
  'passEnd.sorted.names': 'La pasada {pass} termina {exchanges}, así que los nombres están ' +
    'ordenados.',
  'compare.numbers.exchanged': 'Pasada {pass}, posiciones {left} y {right}: {first} y {second} ' +
    'están desordenados, así que se intercambian.',
  'compare.numbers.kept': 'Pasada {pass}, posiciones {left} y {right}: {first} y {second} están ' +
    'en orden, así que se quedan donde están.',
  'compare.names.same': 'Pasada {pass}, posiciones {left} y {right}: {first} y {second} ' +
    'coinciden hasta el byte {byte}, donde ambos terminan: son iguales, así que se quedan donde ' +
    'están.',
  'compare.names.exchanged': 'Pasada {pass}, posiciones {left} y {right}: la comparación entre ' +
    '{first} y {second} se decide en el byte {byte}, {firstByte} contra {secondByte}: están ' +
    'desordenados, así que se intercambian.',
  'compare.names.kept': 'Pasada {pass}, posiciones {left} y {right}: la comparación entre ' +
    '{first} y {second} se decide en el byte {byte}, {firstByte} contra {secondByte}: están en ' +
    'orden, así que se quedan donde están.',
  'item.name': '“{name}”',
  'item.number': '{number}',
  'item.numberTagged': '{number} ({tag})',
  'byte.zero': 'el cero que termina el nombre',
  'byte.character': '“{character}” ({code})',
  'byte.other': 'el byte {hex} (de valor {code})',

  'question.comparison': 'Pasada {pass}, posiciones {left} y {right}: {first} y {second}. ¿El ' +
    'ordenamiento los intercambiará o los dejará como están?',
  'question.passEnd.numbers': 'La pasada {pass} ya ha comparado todos los pares de vecinos. ¿El ' +
    'ordenamiento hará otra pasada o se detendrá porque los números están ordenados?',
  'question.passEnd.names': 'La pasada {pass} ya ha comparado todos los pares de vecinos. ¿El ' +
    'ordenamiento hará otra pasada o se detendrá porque los nombres están ordenados?',
  'verdict.right': 'Correcto. {sentence}',
  'verdict.wrong': 'No es así: tu respuesta fue “{given}”. {sentence}',
  'given.exchange': 'intercambiarlos',
  'given.leave': 'dejarlos como están',
  'given.another': 'hacer otra pasada',
  'given.stop': 'parar',
  'tally': '{right} de {all}',
  'tally.line': 'Aciertos hasta ahora: {all} (comparaciones: {comparisons}; finales de pasada: ' +
    '{passEnds})',
  'undo.offer': {
    one: 'Vuelta a empezar: se descarta {count} respuesta.',
    many: 'Vuelta a empezar: se descartan {count} de respuestas.',
    other: 'Vuelta a empezar: se descartan {count} respuestas.',
  },
  'undo.offer.data': {
    one: 'Datos nuevos: se descarta {count} respuesta.',
    many: 'Datos nuevos: se descartan {count} de respuestas.',
    other: 'Datos nuevos: se descartan {count} respuestas.',
  },

  'results.tally': 'Juzgaste bien {all} pasos: {comparisons} comparaciones y {passEnds} finales ' +
    'de pasada.',
  'results.expected.comparisons': 'Comparaciones: esperabas {guess}; la ejecución hizo {made}.',
  'results.expected.exchanges': 'Intercambios: esperabas {guess}; la ejecución hizo {made}.',
  'results.expected.passes': 'Pasadas: esperabas {guess}; la ejecución hizo {made}.',
  'results.unread.comparisons': 'Comparaciones: escribiste {item}, que no es un número entero; la ejecución hizo {made}.',
  'results.unread.exchanges': 'Intercambios: escribiste {item}, que no es un número entero; la ejecución hizo {made}.',
  'results.unread.passes': 'Pasadas: escribiste {item}, que no es un número entero; la ejecución hizo {made}.',
  'results.allRight': 'Juzgaste bien todos los pasos.',
  'results.someWrong': 'Pasos que juzgaste mal (abre uno para verlo):',
  'results.step.comparison': 'Paso {number}: pasada {pass}, posiciones {left} y {right}',
  'results.step.passEnd': 'Paso {number}: final de la pasada {pass}',
  'results.lesson': 'Lo que muestran estos datos: {lesson}',
  'run.youSaid': '{sentence} Tu respuesta: “{given}”.',

  'picture.numbers': 'Los números: {items}.',
  'picture.names': 'Los nombres: {items}.',
  'picture.compared': 'Se comparan las posiciones {left} y {right}.',
  'picture.asked': 'Se pregunta por las posiciones {left} y {right}.',
  'picture.settled': 'Ya en su lugar definitivo: posiciones {from} a {to}.',

  'count.comparisons': {
    one: '{count} comparación',
    many: '{count} de comparaciones',
    other: '{count} comparaciones',
  },
  'count.passes': { one: '{count} pasada', many: '{count} de pasadas', other: '{count} pasadas' },
  'growth.heading': 'Cómo crece el trabajo',
  'growth.intro': 'Los pasos de arriba ordenan como máximo {most} elementos, demasiado pocos para ver ' +
    'por qué el ordenamiento de burbuja es lento. Aquí la misma rutina en C++ ordena listas de todas ' +
    'las longitudes, de 1 a {longest}: ya en orden, en orden inverso y en orden aleatorio. Solo ' +
    'cuenta su trabajo y no registra ningún paso.',
  'growth.question': 'Antes de ver las cifras: ¿cuántas comparaciones esperas que haga el ' +
    'ordenamiento con {length} números en orden inverso?',
  'growth.show': 'Mostrar las cifras',
  'growth.verdict': 'El ordenamiento hizo {made} con {length} números en orden inverso: {passes} de ' +
    '{perPass} cada una.',
  'growth.verdict.guessed': 'Esperabas {guess}; el ordenamiento hizo {made} con {length} números en ' +
    'orden inverso: {passes} de {perPass} cada una.',
  'growth.note.double': 'Al duplicar la longitud, el trabajo se multiplica más o menos por cuatro: ' +
    '{short} números en orden inverso necesitan {shortWork}, y {long} necesitan {longWork}: {times} ' +
    'veces esa cantidad.',
  'growth.note.bounds': 'Cada pasada recorre la lista entera, así que ninguna lista de n números ' +
    'necesita menos comparaciones que una ya ordenada, n \u2212 1 en una sola pasada, ni más que una ' +
    'en orden inverso, n\u00b7(n \u2212 1) en n pasadas: son las dos líneas punteadas, que las ' +
    'listas ya ordenadas y las invertidas tocan en todas las longitudes.',
  'growth.note.shuffled': 'Los números en orden aleatorio quedan entre las dos líneas, más cerca de ' +
    'la de arriba: {length} números mezclados con la semilla {seed} necesitaron {comparisons} en ' +
    '{passes}, {exchanges}: uno por cada par de números que estaba desordenado.',
  'growth.plot.comparisons': 'Gráfico de las comparaciones según la longitud de la lista, de 1 a ' +
    '{longest}, para listas ya en orden, en orden inverso y en orden aleatorio, entre el mínimo y el ' +
    'máximo que puede necesitar una lista. La tabla de las cifras contiene todos los puntos.',
  'growth.plot.exchanges': 'Gráfico de los intercambios según la longitud de la lista, de 1 a ' +
    '{longest}, para listas ya en orden, en orden inverso y en orden aleatorio. La tabla de las ' +
    'cifras contiene todos los puntos.',
  'growth.axis.length': 'Longitud de la lista',
  'growth.axis.comparisons': 'Comparaciones',
  'growth.axis.exchanges': 'Intercambios',
  'growth.bound.fewest': 'n \u2212 1, el mínimo',
  'growth.bound.most': 'n\u00b7(n \u2212 1), el máximo',
  'growth.order.sorted': 'ya en orden',
  'growth.order.reversed': 'en orden inverso',
  'growth.order.shuffled': 'en orden aleatorio',
  'growth.bounds': 'el mínimo y el máximo de comparaciones',
  'growth.seed.label': 'Semilla de la mezcla: un número entero de 0 a {most}',
  'growth.seed.error': 'La semilla debe ser un número entero de 0 a {most}, sin signo ni decimales.',
  'growth.seed.shuffle': 'Mezclar con esta semilla',
  'growth.table.summary': 'Las cifras en una tabla, longitud por longitud',
  'growth.table.length': 'Longitud',
  'growth.table.comparisons': 'Comparaciones',
  'growth.table.exchanges': 'Intercambios',
  'growth.table.passes': 'Pasadas',

  'worksheet.title.numbers': 'Hoja de ejercicios: ordenamiento de burbuja de números',
  'worksheet.title.names': 'Hoja de ejercicios: ordenamiento de burbuja de nombres',
  'worksheet.task.numbers': 'Ordena estos números como lo hace el ordenamiento de burbuja de ' +
    'bubble-demo: {items}. Después de cada pasada, escribe cómo queda la lista y cuántos ' +
    'intercambios hizo esa pasada.',
  'worksheet.task.names': 'Ordena estos nombres como lo hace el ordenamiento de burbuja de ' +
    'bubble-demo, comparándolos byte a byte como hace strncmp: {items}. Después de cada pasada, ' +
    'escribe cómo queda la lista y cuántos intercambios hizo esa pasada.',
  'worksheet.pass': 'Pasada',
  'worksheet.list': 'La lista después de la pasada',
  'worksheet.exchanges': 'Intercambios',
  'worksheet.blankTotals': 'En total: ______ comparaciones en ______ pasadas, con ______ intercambios.',
  'worksheet.answers': 'Respuestas, según la ejecución de la rutina en C++',
  'print.hint': 'Imprime esta página (Ctrl+P) para tener una hoja de ejercicios con los datos ' +
    'a la vista: una fila por pasada para rellenar, y las respuestas en una página aparte.',
  'worksheet.totals': 'En total: {comparisons} en {passes}, {exchanges}.',
  'worksheet.wait': 'Como el informe, la hoja de ejercicios se imprime cuando hayas juzgado todos los ' +
    'pasos de estos datos: sus respuestas revelarían los pasos que aún te quedan por juzgar. O elige ' +
    'observar cada paso y vuelve a imprimir.',
};
