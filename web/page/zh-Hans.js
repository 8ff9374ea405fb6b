// The page's words in Simplified Chinese (words.js says how a message is written). Placeholders
// in braces are filled by the page; a message given as an object is chosen by its count, and
// Chinese has one form for every count.
export default {
  'language.label': '语言',
  'page.title': '冒泡排序逐步演示：{program}',
  'page.heading': '冒泡排序逐步演示',
  'page.intro': '本页的每一步都由 {program} 的 C++ 排序函数完成：它被编译成 ' +
    'WebAssembly，就在你的浏览器里运行，页面只画出排序告诉它的内容。' +
    '每一趟把每个元素与它右边的相邻元素比较，如果两者顺序不对（左边的较大），就交换它们；名字用 ' +
    '{strncmp} 逐字节比较。某一趟没有发生交换，排序就结束。你可以一步一步地观看，' +
    '也可以在每一步显示之前先作判断：排序自己的运行会告诉你判断得对不对。',
  'page.programRefused': '程序自身的数据（在 {file} 中）不符合本页的规则，因此本页无法从它们开始：{error}',
  'page.loadError': '无法启动排序，因此本页无法演示（{error}）。请换用较新版本的浏览器。',

  'data.heading': '数据',
  'data.numbers': '数字：{rule}，用空格或英文逗号（,）分隔',
  'data.names': '名字：{rule}，用空格或英文逗号（,）分隔',
  'rule.numbers': '最多 {most} 个整数，范围是 {least} 到 {greatest}',
  'rule.names': '最多 {most} 个名字，每个最多 {bytes} 个字节',
  'item.quoted': '\u201c{text}\u201d',
  'error.empty.numbers': '列表是空的：请至少输入一个数字。',
  'error.empty.names': '列表是空的：请至少输入一个名字。',
  'error.tooMany.numbers': { other: '列表中有 {count} 个数字；本页最多排序 {most} 个。' },
  'error.tooMany.names': { other: '列表中有 {count} 个名字；本页最多排序 {most} 个。' },
  'error.notWhole': '{item}（第 {place} 个数字）不是整数：请只用数字 0 到 9，负数前面加负号。',
  'error.outOfRange': '{item}（第 {place} 个数字）超出了有符号 32 位整数的范围，即 {least} 到 {greatest}。',
  'error.tooLong': {
    other: '{item}（第 {place} 个名字）长 {count} 个字节；{slot} 个字节的槽位最多放下 {most} 个字节，' +
      '再加上标志名字结束的零。',
  },
  'data.sort': '对这些数据排序',
  'data.case': '或者选一组能说明问题的数据',
  'data.status.same': '这些数据已经在上方显示，无需重新排序。',
  'data.status.sorted': '已排序：上方现在显示这些数据。',

  'link.copy': '复制指向本页当前状态的链接',
  'link.label': '指向本页当前状态的链接',
  'link.copied': '链接已复制：打开它的人会看到这些数据，以及同样的排序对象和方式。',
  'link.selected': '链接已在下面的文本框中选中：请用你的系统的复制命令复制它。',

  'case.program': '程序自带的数据',
  'case.program.note': 'bubble-demo 程序自己排序并打印的两组数据。',
  'case.sorted': '已排好序的数字',
  'case.sorted.watchFor': '已经排好序：留意有没有顺序不对的一对，以及排序什么时候可以停止。',
  'case.sorted.lesson': '已经排好序：第一趟找不到顺序不对的相邻元素，所以第一趟也就是最后一趟。',
  'case.reversed': '逆序排列的数字',
  'case.reversed.watchFor': '逆序排列：数一数每一趟交换了几次。',
  'case.reversed.lesson': '逆序排列：第一趟每次比较都要交换，之后每一趟都比前一趟少交换一次，' +
    '因为末尾又多了一个数字到达最终位置；最后一趟没有可交换的。没有哪五个数字比这更费工夫。',
  'case.smallest-last': '最小的数字在最后',
  'case.smallest-last.watchFor': '最小的数字在末尾：留意它每一趟移动多远。',
  'case.smallest-last.lesson': '末尾的最小数字每一趟只向前移动一个位置，' +
    '所以排序需要的趟数与数字的个数相同。',
  'case.largest-first': '最大的数字在最前',
  'case.largest-first.watchFor': '最大的数字在最前面：留意它在第一趟中移动多远。',
  'case.largest-first.lesson': '最前面的最大数字在第一趟就一路升到末尾；再进行一趟，' +
    '发现没有需要交换的。',
  'case.equal': '相等的数字',
  'case.equal.watchFor': '相等的数字按最初的先后次序标为 a 和 b：留意 a 是否一直排在 b 前面。',
  'case.equal.lesson': '相等的数字按最初的先后次序标为 a 和 b：相等的相邻元素从不交换，所以 a ' +
    '一直排在 b 前面。',
  'case.long-beginning': '开头很长一段都相同的名字',
  'case.long-beginning.watchFor': '开头很长一段都相同的名字：留意 strncmp 在哪个字节分出先后。',
  'case.long-beginning.lesson': '这些名字至少前六个字节都相同，所以 strncmp ' +
    '要到槽位深处才分出先后。',
  'case.capitals': '只有大小写不同的名字',
  'case.capitals.watchFor': '字母相同，大小写不同：留意大写字母的字节与小写字母的字节怎样比较。',
  'case.capitals.lesson': '字母相同，大小写不同：任何大写字母的字节都小于任何小写字母的字节，' +
    '所以 BOB 排在最前，bob 排在最后。',
  'case.nine-bytes': '九个字节的名字',
  'case.nine-bytes.watchFor': '九个字节的名字占满了它的槽位，' +
    '只留下最后一个字节给标志名字结束的零：留意 valentin 与 valentina 的比较。',
  'case.nine-bytes.lesson': '九个字节的名字占满了它的槽位，' +
    '只留下最后一个字节给标志名字结束的零；valentin 的零排在 valentina 的 a 之前。',
  'case.own': '你自己的数据',
  'case.own.note': '你输入的数据。',

  'stage.heading': '观看排序，或者亲自判断',
  'which.legend': '排序对象',
  'which.numbers': '数字',
  'which.names': '名字',
  'mode.legend': '方式',
  'mode.watch': '观看每一步',
  'mode.judge': '在每一步显示之前先判断',

  'expect.prompt': '开始之前，愿意的话先估计一下：你预计分别是多少？',
  'expect.comparisons': '比较次数',
  'expect.exchanges': '交换次数',
  'expect.passes': '趟数',
  'expect.error': '{item} 不是整数：请只用数字 0 到 9，或者留空。',

  'judgingControls.label': '你的回答',
  'answer.exchange': '交换它们',
  'answer.leave': '保持不动',
  'answer.another': '再进行一趟',
  'answer.stop': '停止：已排好序',
  'judge.next': '下一步',
  'judge.again': '重新开始',
  'judge.undo': '撤销',
  'judge.back': '返回结果',

  'keyName.home': 'Home',
  'keyName.end': 'End',
  'keyName.pageUp': 'PgUp',
  'keyName.pageDown': 'PgDn',
  'keyName.space': '空格',
  'keyName.escape': 'Esc',

  'sound.toggle': '声音',
  'sound.volume': '音量',

  'watchingControls.label': '步骤',
  'step.first': '开头',
  'step.previousPass': '上一趟',
  'step.back': '上一步',
  'step.play': '播放',
  'step.pause': '暂停',
  'step.forward': '下一步',
  'step.nextPass': '下一趟',
  'step.last': '结尾',
  'speed.label': '速度',
  'speed.said': { other: '每秒 {count} 步' },

  'counter.step': '步骤',
  'counter.comparisons': '比较次数',
  'counter.exchanges': '交换次数',
  'counter.stepOf': '{shown} / {all}',
  'counter.passesEnded': '已结束的趟数',

  'key.compared': '正在比较的两个相邻元素',
  'key.moved': '刚交换的两个相邻元素',
  'key.settled': '已在最终位置',
  'key.asked': '待判断的两个相邻元素',
  'key.deciding': 'strncmp 分出先后的字节',
  'table.slot': '槽位',
  'code.heading': '{file} 中的循环',

  'results.heading': '你的判断结果',
  'run.heading': '完整的运行过程',
  'report.heading': '报告',
  'report.intro': '{program} 为本页数据打印的内容，由它自己的打印函数写出：',
  'report.wait': '报告会显示排好序的数字和名字，所以要等你判断完这两组数据的每一步才会显示。',

  'start.numbers': '排序前的数字。',
  'start.names': '排序前的名字。',
  'start.watching': '{start}前进一步，比较最前面的两个相邻元素。',
  'count.exchanges': { '=0': '没有发生交换', other: '交换 {count} 次' },
  'passEnd.another': '第 {pass} 趟结束，本趟{exchanges}，所以排序还要再进行一趟。',
  'passEnd.sorted.numbers': '第 {pass} 趟结束，本趟{exchanges}，所以数字已经排好序了。',
  'passEnd.sorted.names': '第 {pass} 趟结束，本趟{exchanges}，所以名字已经排好序了。',
  'compare.numbers.exchanged': '第 {pass} 趟，位置 {left} 和 {right}：{first} 和 {second} ' +
    '顺序不对，所以交换。',
  'compare.numbers.kept': '第 {pass} 趟，位置 {left} 和 {right}：{first} 和 {second} 顺序正确，' +
    '所以保持不动。',
  'compare.names.same': '第 {pass} 趟，位置 {left} 和 {right}：{first}和{second}直到字节 {byte} ' +
    '都相同，并且都在这里结束：二者相等，所以保持不动。',
  'compare.names.exchanged': '第 {pass} 趟，位置 {left} 和 {right}：{first}和{second}在字节 ' +
    '{byte} 分出先后，{firstByte} 对 {secondByte}：顺序不对，所以交换。',
  'compare.names.kept': '第 {pass} 趟，位置 {left} 和 {right}：{first}和{second}在字节 {byte} ' +
    '分出先后，{firstByte} 对 {secondByte}：顺序正确，所以保持不动。',
  'item.name': '“{name}”',
  'item.number': '{number}',
  'item.numberTagged': '{number} ({tag})',
  'byte.zero': '标志名字结束的零',
  'byte.character': '“{character}”（{code}）',
  'byte.other': '字节 {hex}（值为 {code}）',

  'question.comparison': '第 {pass} 趟，位置 {left} 和 {right}：{first} 和 {second}。' +
    '排序会交换它们，还是保持不动？',
  'question.passEnd.numbers': '第 {pass} 趟已经比较完每一对相邻元素。排序会再进行一趟，' +
    '还是因为数字已经排好序而停止？',
  'question.passEnd.names': '第 {pass} 趟已经比较完每一对相邻元素。排序会再进行一趟，' +
    '还是因为名字已经排好序而停止？',
  'verdict.right': '正确。{sentence}',
  'verdict.wrong': '不对，你的回答是“{given}”。{sentence}',
  'given.exchange': '交换它们',
  'given.leave': '保持不动',
  'given.another': '再进行一趟',
  'given.stop': '停止',
  'tally': '{right}/{all}',
  'tally.line': '目前答对：{all}（比较 {comparisons}，趟的结尾 {passEnds}）',
  'undo.offer': { other: '已重新开始：丢弃了 {count} 个回答。' },
  'undo.offer.data': { other: '已换成新数据：丢弃了 {count} 个回答。' },

  'results.tally': '你判断正确的步骤：{all}，其中比较 {comparisons}，趟的结尾 {passEnds}。',
  'results.expected.comparisons': '比较次数：你预计 {guess}，实际为 {made}。',
  'results.expected.exchanges': '交换次数：你预计 {guess}，实际为 {made}。',
  'results.expected.passes': '趟数：你预计 {guess}，实际为 {made}。',
  'results.unread.comparisons': '比较次数：你填写的 {item} 不是整数；实际为 {made}。',
  'results.unread.exchanges': '交换次数：你填写的 {item} 不是整数；实际为 {made}。',
  'results.unread.passes': '趟数：你填写的 {item} 不是整数；实际为 {made}。',
  'results.allRight': '你每一步都判断正确。',
  'results.someWrong': '判断错误的步骤（点开一步即可观看）：',
  'results.step.comparison': '第 {number} 步：第 {pass} 趟，位置 {left} 和 {right}',
  'results.step.passEnd': '第 {number} 步：第 {pass} 趟结束',
  'results.lesson': '这组数据说明：{lesson}',
  'run.youSaid': '{sentence}你的回答是“{given}”。',

  'picture.numbers': '数字：{items}。',
  'picture.names': '名字：{items}。',
  'picture.compared': '正在比较：位置 {left} 和 {right}。',
  'picture.asked': '待判断：位置 {left} 和 {right}。',
  'picture.settled': '已在最终位置：位置 {from} 到 {to}。',

  'count.comparisons': { other: '{count} 次比较' },
  'count.passes': { other: '{count} 趟' },
  'growth.heading': '工作量如何增长',
  'growth.intro': '上面的演示最多只排序 {most} 个元素，太少了，看不出冒泡排序为什么慢。' +
    '这里由同一个 C++ 排序函数对长度从 1 到 {longest} 的每一种列表排序：已排好序的、' +
    '逆序排列的和随机打乱的。它只统计自己的工作量，不记录任何步骤。',
  'growth.question': '看结果之前先想一想：对 {length} 个逆序排列的数字，你预计排序要进行多少次比较？',
  'growth.show': '显示结果',
  'growth.verdict': '对 {length} 个逆序排列的数字，排序进行了 {made}：{passes}，每趟 {perPass}。',
  'growth.verdict.guessed': '你预计 {guess}；对 {length} 个逆序排列的数字，排序实际进行了 {made}：' +
    '{passes}，每趟 {perPass}。',
  'growth.note.double': '长度加倍，工作量大约变为原来的四倍：{short} 个逆序排列的数字需要 ' +
    '{shortWork}，{long} 个需要 {longWork}，是前者的 {times} 倍。',
  'growth.note.bounds': '每一趟都要走遍整个列表，所以 n 个数字的列表，比较次数不会少于已排好序的' +
    '列表（只需一趟，n \u2212 1 次），也不会多于逆序排列的列表（n 趟，共 n\u00b7(n \u2212 1) 次）：' +
    '这就是图中的两条点线，已排好序和逆序排列的列表在每个长度上都正好落在线上。',
  'growth.note.shuffled': '随机打乱的数字落在两条线之间，更靠近上面那条：用种子 {seed} 打乱的 ' +
    '{length} 个数字，在 {passes}中进行了 {comparisons}，{exchanges}，' +
    '原本顺序不对的每一对数字各交换一次。',
  'growth.plot.comparisons': '比较次数随列表长度（1 到 {longest}）变化的图，分别画出已排好序、' +
    '逆序排列和随机打乱的列表，它们都落在一个列表最少和最多所需的比较次数之间。' +
    '结果表格列出了每一个点。',
  'growth.plot.exchanges': '交换次数随列表长度（1 到 {longest}）变化的图，分别画出已排好序、' +
    '逆序排列和随机打乱的列表。结果表格列出了每一个点。',
  'growth.axis.length': '列表长度',
  'growth.axis.comparisons': '比较次数',
  'growth.axis.exchanges': '交换次数',
  'growth.bound.fewest': 'n \u2212 1，最少',
  'growth.bound.most': 'n\u00b7(n \u2212 1)，最多',
  'growth.order.sorted': '已排好序',
  'growth.order.reversed': '逆序排列',
  'growth.order.shuffled': '随机打乱',
  'growth.bounds': '最少和最多的比较次数',
  'growth.seed.label': '打乱所用的种子：0 到 {most} 之间的整数',
  'growth.seed.error': '种子必须是 0 到 {most} 之间的整数，不能带正负号或小数点。',
  'growth.seed.shuffle': '用这个种子打乱',
  'growth.table.summary': '结果表格，按长度逐行列出',
  'growth.table.length': '长度',
  'growth.table.comparisons': '比较次数',
  'growth.table.exchanges': '交换次数',
  'growth.table.passes': '趟数',

  'worksheet.title.numbers': '练习单：数字的冒泡排序',
  'worksheet.title.names': '练习单：名字的冒泡排序',
  'worksheet.task.numbers': '按照 bubble-demo 中冒泡排序的做法，对这些数字排序：{items}。' +
    '每一趟结束后，写下这时的列表，以及这一趟交换了几次。',
  'worksheet.task.names': '按照 bubble-demo 中冒泡排序的做法，像 strncmp 那样逐字节比较，' +
    '对这些名字排序：{items}。每一趟结束后，写下这时的列表，以及这一趟交换了几次。',
  'worksheet.pass': '趟次',
  'worksheet.list': '这一趟之后的列表',
  'worksheet.exchanges': '交换次数',
  'worksheet.blankTotals': '合计：______ 次比较，______ 趟，共交换 ______ 次。',
  'worksheet.answers': '答案（来自 C++ 排序函数的运行）',
  'print.hint': '打印本页（Ctrl+P）即可得到当前数据的练习单：每趟一行供填写，答案另起一页。',
  'worksheet.totals': '合计：{comparisons}，{passes}，{exchanges}。',
  'worksheet.wait': '和报告一样，练习单要等你判断完这组数据的每一步才会打印出来，' +
    '因为它的答案会透露还没判断的步骤。你也可以改为观看每一步，然后重新打印。',
};
