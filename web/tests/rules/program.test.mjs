// The program's own data as the page reads them from app/main.cpp (watch_json --program, with the
// page's own reading): the data that the program's report starts from, and that report.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectedReport, program, recordedFor, reportedData } from './runs.mjs';

test('the page starts from the program\'s data, as tests/expected_report.txt shows them, and gives that report', () => {
  assert.deepEqual(program, reportedData, 'the data that the page reads from app/main.cpp are not those of the program\'s report');
  assert.equal(recordedFor(program.numbers, program.names).report, expectedReport,
               'the C++ reports otherwise on the page\'s data than tests/expected_report.txt');
});
