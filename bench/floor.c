/* The floor for a run's cost: a static C program that writes the same eight report lines with one
 * write each and does nothing else. A yardstick for the start-up benchmark, never installed. */
#include <string.h>
#include <unistd.h>

int main(void) {
  static const char* const lines[] = {
      "Before sort\n",          "7 3 9 4 2 \n",
      "After sort\n",           "2 3 4 7 9 \n",
      "Now the names\n",        "joe mary frank martha bill \n",
      "Now the names sorted\n", "bill frank joe martha mary \n",
  };
  for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
    if (write(STDOUT_FILENO, lines[i], strlen(lines[i])) < 0) {
      return 1;
    }
  }
  return 0;
}
