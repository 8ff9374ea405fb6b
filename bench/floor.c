/* The floor for a run's cost: a static C program that writes the same eight report lines with one
 * write each and does nothing else. A yardstick for the start-up benchmark, never installed; the
 * lines are those of tests/expected_report.txt. */
#include <string.h>
#include <unistd.h>

int main(void) {
  static const char* const lines[] = {
#include "report_lines.h"
  };
  for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
    if (write(STDOUT_FILENO, lines[i], strlen(lines[i])) < 0) {
      return 1;
    }
  }
  return 0;
}
