// The page's words in English (words.js says how a message is written). Placeholders in braces
// are filled by the page; a message given as an object is chosen by its count.
export default {
  'language.label': 'Language',
  'page.title': 'Bubble sort, step by step: {program}',
  'page.heading': 'Bubble sort, step by step',
  'page.intro': 'Every step on this page is made by the C++ sort of {program}, compiled ' +
    'to WebAssembly and run here in your browser: the page only draws what the sort tells it. A ' +
    'pass compares each element with its right-hand neighbour and exchanges the two when they are ' +
    'out of order, the left one greater; names are compared byte by byte with {strncmp}. The sort ' +
    'ends after a pass without an exchange. Watch it step by step, or judge each step before it is ' +
    'shown: the sort\'s own run says whether you were right.',
  'page.programRefused': 'The program\'s own data, in {file}, break the page\'s rules, so this page ' +
    'cannot start from them: {error}',
  'page.loadError': 'The sort could not be started, so this page cannot show it ({error}). ' +
    'Try a current browser.',

  'data.heading': 'The data',
  'data.numbers': 'Numbers: {rule}, apart by spaces or commas',
  'data.names': 'Names: {rule}, apart by spaces or commas',
  'rule.numbers': 'up to {most} whole numbers from {least} to {greatest}',
  'rule.names': 'up to {most} names of at most {bytes} bytes each',
  'item.quoted': '\u201c{text}\u201d',
  'error.empty.numbers': 'The list is empty: type at least one number.',
  'error.empty.names': 'The list is empty: type at least one name.',
  'error.tooMany.numbers': {
    one: 'The list has {count} number; the page sorts at most {most}.',
    other: 'The list has {count} numbers; the page sorts at most {most}.',
  },
  'error.tooMany.names': {
    one: 'The list has {count} name; the page sorts at most {most}.',
    other: 'The list has {count} names; the page sorts at most {most}.',
  },
  'error.notWhole': '{item} (number {place}) is not a whole number: use the digits 0 to 9, with a ' +
    'minus sign in front of a negative number.',
  'error.outOfRange': '{item} (number {place}) is outside the signed 32-bit range, {least} to {greatest}.',
  'error.tooLong': {
    one: '{item} (name {place}) is {count} byte long; a slot of {slot} holds at most {most} and the ' +
      'zero that ends the name.',
    other: '{item} (name {place}) is {count} bytes long; a slot of {slot} holds at most {most} and the ' +
      'zero that ends the name.',
  },
  'data.sort': 'Sort these',
  'data.case': 'Or choose data that teach something',
  'data.status.same': 'These are the data on show already: nothing to sort anew.',
  'data.status.sorted': 'Sorted: the stage above now shows these data.',

  'link.copy': 'Copy a link to this page as it stands',
  'link.label': 'A link to this page as it stands',
  'link.copied': 'The link is copied: whoever opens it finds these data, this data set and this ' +
    'way of sorting.',
  'link.selected': 'The link is selected in the field below: copy it with your system\'s copy ' +
    'command.',

  'case.program': 'The program\'s own data',
  'case.program.note': 'The lists that bubble-demo itself sorts and prints.',
  'case.sorted': 'Numbers already sorted',
  'case.sorted.watchFor': 'Already in order: watch for a pair out of order, and for when the sort ' +
    'may stop.',
  'case.sorted.lesson': 'Already in order: the first pass finds no neighbours out of order, so it ' +
    'is also the last.',
  'case.reversed': 'Numbers reversed',
  'case.reversed.watchFor': 'In reverse order: count the exchanges of each pass.',
  'case.reversed.lesson': 'In reverse order: the first pass exchanges at every comparison, and each ' +
    'pass after it makes one exchange fewer, since one more number stands in its place at the ' +
    'end; a last pass finds nothing to exchange. No five numbers take more work.',
  'case.smallest-last': 'The smallest number last',
  'case.smallest-last.watchFor': 'The smallest number at the end: watch how far it moves in each pass.',
  'case.smallest-last.lesson': 'The smallest at the end moves only one place a pass to the front, ' +
    'so the sort takes as many passes as there are numbers.',
  'case.largest-first': 'The largest number first',
  'case.largest-first.watchFor': 'The largest number at the front: watch how far it moves in the ' +
    'first pass.',
  'case.largest-first.lesson': 'The largest at the front rises to the end in the very first pass; ' +
    'one more pass finds nothing to exchange.',
  'case.equal': 'Equal numbers',
  'case.equal.watchFor': 'Equal numbers, marked a and b in the order they start in: watch whether ' +
    'a stays before b.',
  'case.equal.lesson': 'Equal numbers, marked a and b in the order they start in: equal neighbours ' +
    'are never exchanged, so a stays before b.',
  'case.long-beginning': 'Names with a long beginning in common',
  'case.long-beginning.watchFor': 'Names with a long beginning in common: watch the byte at which ' +
    'strncmp decides.',
  'case.long-beginning.lesson': 'The names agree in their first six bytes or more, so strncmp ' +
    'decides deep in the slot.',
  'case.capitals': 'Names that differ only in capitals',
  'case.capitals.watchFor': 'The same letters in other capitals: watch a capital\'s byte against ' +
    'a small letter\'s.',
  'case.capitals.lesson': 'The same letters in other capitals: every capital\'s byte is below every ' +
    'small letter\'s, so BOB comes first and bob last.',
  'case.nine-bytes': 'A name of nine bytes',
  'case.nine-bytes.watchFor': 'A name of nine bytes fills its slot but for the last byte, the zero ' +
    'that ends it: watch valentin against valentina.',
  'case.nine-bytes.lesson': 'A name of nine bytes fills its slot but for the last byte, the zero ' +
    'that ends it; valentin\'s zero comes before valentina\'s a.',
  'case.own': 'Your own data',
  'case.own.note': 'The data you typed.',

  'stage.heading': 'Watch the sort, or judge it',
  'which.legend': 'Sort',
  'which.numbers': 'the numbers',
  'which.names': 'the names',
  'mode.legend': 'How',
  'mode.watch': 'watch every step',
  'mode.judge': 'judge each step before it is shown',

  'expect.prompt': 'Before you start, if you like: how many do you expect?',
  'expect.comparisons': 'Comparisons',
  'expect.exchanges': 'Exchanges',
  'expect.passes': 'Passes',
  'expect.error': '{item} is not a whole number: use the digits 0 to 9, or leave the field empty.',

  'judgingControls.label': 'Your answer',
  'answer.exchange': 'Exchange them',
  'answer.leave': 'Leave them',
  'answer.another': 'Make another pass',
  'answer.stop': 'Stop: sorted',
  'judge.next': 'Next step',
  'judge.again': 'Start again',
  'judge.undo': 'Undo',
  'judge.back': 'Back to the results',

  'keyName.home': 'Home',
  'keyName.end': 'End',
  'keyName.pageUp': 'PgUp',
  'keyName.pageDown': 'PgDn',
  'keyName.space': 'Space',
  'keyName.escape': 'Esc',

  'sound.toggle': 'Sound',
  'sound.volume': 'Volume',

  'watchingControls.label': 'Steps',
  'step.first': 'Start',
  'step.previousPass': 'Previous pass',
  'step.back': 'Back',
  'step.play': 'Play',
  'step.pause': 'Pause',
  'step.forward': 'Forward',
  'step.nextPass': 'Next pass',
  'step.last': 'End',
  'speed.label': 'Speed',
  'speed.said': { one: '{count} step a second', other: '{count} steps a second' },

  'counter.step': 'Step',
  'counter.comparisons': 'Comparisons',
  'counter.exchanges': 'Exchanges',
  'counter.stepOf': '{shown} of {all}',
  'counter.passesEnded': 'Passes ended',

  'key.compared': 'the two neighbours compared',
  'key.moved': 'the two neighbours exchanged',
  'key.settled': 'in its place for good',
  'key.asked': 'the two neighbours asked about',
  'key.deciding': 'the byte at which strncmp decides',
  'table.slot': 'slot',
  'code.heading': 'The loop, from {file}',

  'results.heading': 'How you judged',
  'run.heading': 'The whole run',
  'report.heading': 'The report',
  'report.intro': 'What {program} prints for the data on this page, written by its own print ' +
    'routines:',
  'report.wait': 'The report shows both the numbers and the names sorted, so it waits until you ' +
    'have judged every step of both.',

  'start.numbers': 'The numbers before the sort.',
  'start.names': 'The names before the sort.',
  'start.watching': '{start} Step forward to compare the first two neighbours.',
  'count.exchanges': { '=0': 'no exchanges', one: '{count} exchange', other: '{count} exchanges' },
  'passEnd.another': 'Pass {pass} ends with {exchanges}, so the sort makes another pass.',
  'passEnd.sorted.numbers': 'Pass {pass} ends with {exchanges}, so the numbers are sorted.',
  'passEnd.sorted.names': 'Pass {pass} ends with {exchanges}, so the names are sorted.',
  'compare.numbers.exchanged': 'Pass {pass}, positions {left} and {right}: {first} and {second} ' +
    'are out of order, so they are exchanged.',
  'compare.numbers.kept': 'Pass {pass}, positions {left} and {right}: {first} and {second} are in ' +
    'order, so they stay.',
  'compare.names.same': 'Pass {pass}, positions {left} and {right}: {first} and {second} are the ' +
    'same up to byte {byte}, where both end: equal, so they stay.',
  'compare.names.exchanged': 'Pass {pass}, positions {left} and {right}: {first} and {second} are ' +
    'decided at byte {byte}, {firstByte} against {secondByte}: out of order, so they are exchanged.',
  'compare.names.kept': 'Pass {pass}, positions {left} and {right}: {first} and {second} are ' +
    'decided at byte {byte}, {firstByte} against {secondByte}: in order, so they stay.',
  'item.name': '\u201c{name}\u201d',
  'item.number': '{number}',
  'item.numberTagged': '{number} ({tag})',
  'byte.zero': 'the zero that ends the name',
  'byte.character': '\u201c{character}\u201d ({code})',
  'byte.other': 'the byte {hex} ({code})',

  'question.comparison': 'Pass {pass}, positions {left} and {right}: {first} and {second}. Will ' +
    'the sort exchange them, or leave them as they are?',
  'question.passEnd.numbers': 'Pass {pass} has compared every pair of neighbours. Will the sort ' +
    'make another pass, or stop because the numbers are sorted?',
  'question.passEnd.names': 'Pass {pass} has compared every pair of neighbours. Will the sort ' +
    'make another pass, or stop because the names are sorted?',
  'verdict.right': 'Right. {sentence}',
  'verdict.wrong': 'Not so: you said {given}. {sentence}',
  'given.exchange': 'exchange them',
  'given.leave': 'leave them',
  'given.another': 'make another pass',
  'given.stop': 'stop',
  'tally': '{right} of {all}',
  'tally.line': 'Right so far: {all} (comparisons {comparisons}, pass ends {passEnds})',
  'undo.offer': {
    one: 'Started again: {count} answer dropped.',
    other: 'Started again: {count} answers dropped.',
  },
  'undo.offer.data': {
    one: 'New data: {count} answer dropped.',
    other: 'New data: {count} answers dropped.',
  },

  'results.tally': 'You judged {all} steps rightly: {comparisons} comparisons and {passEnds} pass ' +
    'ends.',
  'results.expected.comparisons': 'Comparisons: you expected {guess}, the run made {made}.',
  'results.expected.exchanges': 'Exchanges: you expected {guess}, the run made {made}.',
  'results.expected.passes': 'Passes: you expected {guess}, the run made {made}.',
  'results.unread.comparisons': 'Comparisons: you wrote {item}, which is not a whole number; the run made {made}.',
  'results.unread.exchanges': 'Exchanges: you wrote {item}, which is not a whole number; the run made {made}.',
  'results.unread.passes': 'Passes: you wrote {item}, which is not a whole number; the run made {made}.',
  'results.allRight': 'You judged every step rightly.',
  'results.someWrong': 'Judged wrongly; open a step to watch it:',
  'results.step.comparison': 'Step {number}: pass {pass}, positions {left} and {right}',
  'results.step.passEnd': 'Step {number}: the end of pass {pass}',
  'results.lesson': 'What this data shows: {lesson}',
  'run.youSaid': '{sentence} You said: {given}.',

  'picture.numbers': 'The numbers: {items}.',
  'picture.names': 'The names: {items}.',
  'picture.compared': 'Compared: positions {left} and {right}.',
  'picture.asked': 'Asked about: positions {left} and {right}.',
  'picture.settled': 'In place for good: positions {from} to {to}.',

  'count.comparisons': { one: '{count} comparison', other: '{count} comparisons' },
  'count.passes': { one: '{count} pass', other: '{count} passes' },
  'growth.heading': 'How the work grows',
  'growth.intro': 'The steps above sort at most {most} items, too few to see why a bubble sort is ' +
    'slow. Here the same C++ sort sorts lists of every length from 1 to {longest}: already ' +
    'sorted, in reverse order, and shuffled. It only counts its work, and records no step.',
  'growth.question': 'Before you see the figures: how many comparisons do you expect the sort to ' +
    'make on {length} numbers in reverse order?',
  'growth.show': 'Show the figures',
  'growth.verdict': 'The sort made {made} on {length} numbers in reverse order: {passes} of ' +
    '{perPass} each.',
  'growth.verdict.guessed': 'You expected {guess}; the sort made {made} on {length} numbers in ' +
    'reverse order: {passes} of {perPass} each.',
  'growth.note.double': 'Doubling the length makes about four times the work: {short} numbers in ' +
    'reverse order take {shortWork}, {long} take {longWork}, {times} times as many.',
  'growth.note.bounds': 'Every pass walks the whole list, so no list of n numbers takes fewer ' +
    'comparisons than a sorted one, n \u2212 1 in a single pass, nor more than a reversed one, ' +
    'n\u00b7(n \u2212 1) in n passes: the two dotted lines, which the sorted and the reversed ' +
    'lists meet at every length.',
  'growth.note.shuffled': 'Shuffled numbers fall between the two lines, nearer the top: {length} ' +
    'numbers shuffled with seed {seed} took {comparisons} in {passes}, and {exchanges}, one for ' +
    'each pair of numbers that stood out of order.',
  'growth.plot.comparisons': 'A plot of the comparisons against the length of the list, from 1 to ' +
    '{longest}, for lists already sorted, in reverse order and shuffled, between the fewest and ' +
    'the most that a list can take. The table of the figures holds every point.',
  'growth.plot.exchanges': 'A plot of the exchanges against the length of the list, from 1 to ' +
    '{longest}, for lists already sorted, in reverse order and shuffled. The table of the figures ' +
    'holds every point.',
  'growth.axis.length': 'Length of the list',
  'growth.axis.comparisons': 'Comparisons',
  'growth.axis.exchanges': 'Exchanges',
  'growth.bound.fewest': 'n \u2212 1, the fewest',
  'growth.bound.most': 'n\u00b7(n \u2212 1), the most',
  'growth.order.sorted': 'already sorted',
  'growth.order.reversed': 'in reverse order',
  'growth.order.shuffled': 'shuffled',
  'growth.bounds': 'the fewest and the most comparisons',
  'growth.seed.label': 'Seed of the shuffle: a whole number from 0 to {most}',
  'growth.seed.error': 'The seed must be a whole number from 0 to {most}, without a sign or a ' +
    'point.',
  'growth.seed.shuffle': 'Shuffle with this seed',
  'growth.table.summary': 'The figures as a table, length by length',
  'growth.table.length': 'Length',
  'growth.table.comparisons': 'Comparisons',
  'growth.table.exchanges': 'Exchanges',
  'growth.table.passes': 'Passes',

  'worksheet.title.numbers': 'Worksheet: a bubble sort of numbers',
  'worksheet.title.names': 'Worksheet: a bubble sort of names',
  'worksheet.task.numbers': 'Sort these numbers as the bubble sort of bubble-demo does: {items}. ' +
    'After each pass, write the list as it then stands and how many exchanges the pass made.',
  'worksheet.task.names': 'Sort these names as the bubble sort of bubble-demo does, comparing them ' +
    'byte by byte as strncmp does: {items}. After each pass, write the list as it then stands and ' +
    'how many exchanges the pass made.',
  'worksheet.pass': 'Pass',
  'worksheet.list': 'The list after the pass',
  'worksheet.exchanges': 'Exchanges',
  'worksheet.blankTotals': 'In all: ______ comparisons, ______ exchanges, ______ passes.',
  'worksheet.answers': 'Answers, from the run of the C++ sort',
  'print.hint': 'Print this page (Ctrl+P) for a worksheet of the data on show: a row to fill ' +
    'in for each pass, and the answers on a page of their own.',
  'worksheet.totals': 'In all: {comparisons}, {exchanges}, {passes}.',
  'worksheet.wait': 'The worksheet is printed once you have judged every step of these data, as ' +
    'the report waits: its answers would tell the steps still to judge. Or choose to watch every ' +
    'step, and print again.',
};
