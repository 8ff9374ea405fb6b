/* Runs a command where ptrace is denied, as in many build sandboxes and container profiles: a
 * seccomp filter makes every ptrace call fail with EPERM, for the command and all it starts.
 *
 *   deny-ptrace COMMAND [ARGUMENT...]
 */
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    (void)fprintf(stderr, "usage: deny-ptrace COMMAND [ARGUMENT...]\n");
    return 2;
  }
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ptrace, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {sizeof filter / sizeof filter[0], filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    (void)fprintf(stderr, "deny-ptrace: %s\n", strerror(errno));
    return 1;
  }
  execvp(argv[1], argv + 1);
  (void)fprintf(stderr, "deny-ptrace: %s: %s\n", argv[1], strerror(errno));
  return 127;
}
