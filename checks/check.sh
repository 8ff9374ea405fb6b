#!/usr/bin/env bash
# The project's checks beyond its tests: formatting, linters, the install, the packages and the
# recipes, the release tarball, the start-up budget. None needs root. Each is a function
# `check_NAME`, and --list finds them all:
#
#   checks/check.sh --list   names every check
#   checks/check.sh NAME     runs one
#
# CTest runs each as the test `check.NAME` of the check build (`cmake --workflow --preset check`,
# checks/CMakeLists.txt), with BUBBLE_DEMO_BUILD set to that build, which holds the release
# program, the tests and the benchmarks, and DENY_PTRACE to the helper that denies ptrace, where
# it is built. A check exits 0 when it passes, 1 when it fails, and 77 (which CTest counts as
# skipped) with the reason when a tool it needs is missing: a missing tool never passes a check.
#
# A grep at the end of a pipe reads to the end, never -q: a reader that leaves at its first match
# may end the writer by SIGPIPE while it still writes, and pipefail takes that for a failure.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source_dir=$PWD

# needs TOOL[:PACKAGE]...: skips the check unless every tool is on the PATH; PACKAGE is Debian's
# package for it, where its name differs.
needs() {
  local tool missing=()
  for tool in "$@"; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
  done
  if ((${#missing[@]} > 0)); then
    echo "SKIPPED: not installed; on Debian: apt-get install ${missing[*]}"
    exit 77
  fi
}

# needs_npm TOOL...: skips the check unless each front-end tool is installed in web/node_modules,
# where `npm ci --prefix web` puts the versions that web/package-lock.json pins.
needs_npm() {
  local tool
  for tool in "$@"; do
    [[ -x web/node_modules/.bin/$tool ]] ||
      { echo "SKIPPED: $tool is not installed; run: npm ci --prefix web"; exit 77; }
  done
}

# needs_offline: skips the check unless a command can run with the network cut off, in a user
# namespace of its own (as any user may where the kernel allows it).
needs_offline() {
  unshare -rn true 2>/dev/null ||
    { echo "SKIPPED: cannot cut the network off here (unshare -rn)"; exit 77; }
}

# The project's own files of the given kinds, as git tracks them; in a tree without git, such as
# the release tarball's, every such file outside the build folders.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files "$@"
  else
    local patterns=() pattern
    for pattern in "$@"; do patterns+=(-o -path "./$pattern"); done
    find . -path ./build -prune -o -type f \( -false "${patterns[@]}" \) -print | sed 's|^\./||'
  fi
}

# A build of the release program, with the tests and the benchmarks: the check build. A relative
# path is the caller's, made whole, since checks run the program from folders of their own.
build=${BUBBLE_DEMO_BUILD:-}
[[ -z $build || $build == /* ]] || build=$caller_dir/$build
expected_report=$source_dir/tests/expected_report.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=checks/common.sh
source checks/common.sh

check_Formatting() {
  needs clang-format
  sources '*.cpp' '*.h' '*.c' | xargs -r clang-format --dry-run --Werror
}

check_ShellScripts() {
  needs shellcheck
  sources '*.sh' .ci/run packaging/debian/tests/report packaging/debian/tests/page | xargs -r shellcheck
}

# The page's scripts, their tests and the benchmark that opens the page, with the pinned ESLint
# and the rules of web/eslint.config.js; a warning fails too.
check_Eslint() {
  needs node:nodejs
  needs_npm eslint
  web/node_modules/.bin/eslint --config web/eslint.config.js --max-warnings 0 web bench packaging
}

# The page as built is valid HTML to the W3C's Nu Html Checker, which runs on Debian's Java.
check_PageIsValidHtml() {
  needs java:default-jre-headless emcc:emscripten node:nodejs
  needs_npm esbuild
  [[ -f web/node_modules/vnu-jar/build/dist/vnu.jar ]] ||
    { echo "SKIPPED: the Nu Html Checker is not installed; run: npm ci --prefix web"; exit 77; }
  cmake --preset wasm -B "$work/wasm" -DBUBBLE_DEMO_BUILD_TESTS=OFF --no-warn-unused-cli >/dev/null
  cmake --build "$work/wasm" --target page >/dev/null
  java -jar web/node_modules/vnu-jar/build/dist/vnu.jar --errors-only "$work/wasm/web/bubble-demo.html"
}

check_ManualPage() {
  needs groff:groff-base mandoc
  groff -man -ww -z app/bubble-demo.1
  mandoc -Tlint -Wwarning app/bubble-demo.1
}

# The report as the docs show it describes the program as it ships: the README's "What it
# prints" and every copy of the report in the manual page are tests/expected_report.txt, and every
# example of the manual page, run with the program built here, prints what the page shows. The
# tests leave the docs alone, so that a learner who changes the data and the expected report
# passes them; this check tells a maintainer which copies a change of the report must follow.
check_DocsShowTheReport() {
  [[ -w /dev/full ]] || { echo "SKIPPED: an example writes to /dev/full, which this system lacks"; exit 77; }
  local failures=0
  awk '/^## What it prints/ { section = 1 } section && /^```$/ { exit }
       section && shown { print } section && /^```text$/ { shown = 1 }' README.md >"$work/readme"
  if ! cmp -s "$expected_report" "$work/readme"; then
    echo "README.md's \"What it prints\" is not tests/expected_report.txt:"
    diff "$expected_report" "$work/readme" || true
    failures=$((failures + 1))
  fi

  # Each block of the manual page from .EX to .EE, as the page shows it, with roff's escapes read:
  # block-LINE.shown, LINE the block's first line in the page; and, where the block is an example,
  # its command (after "$ ") as block-LINE.command. A block without a command is the report.
  mkdir "$work/manual"
  awk -v work="$work/manual" '
    function shown(line) { gsub(/\\-/, "-", line); gsub(/\\ /, " ", line); gsub(/\\e/, "\\", line); return line }
    /^\.EX$/ { block = sprintf("%s/block-%04d", work, NR + 1); printf "" >(block ".shown"); next }
    /^\.EE$/ { block = ""; next }
    block != "" && /^\$ / { print shown(substr($0, 3)) >(block ".command"); next }
    block != "" { print shown($0) >(block ".shown") }
  ' app/bubble-demo.1
  local shown block line examples=0 copies=0
  for shown in "$work"/manual/block-*.shown; do
    [[ -e $shown ]] || break
    block=${shown%.shown}
    line=$((10#${block##*-}))
    if [[ -e $block.command ]]; then
      examples=$((examples + 1))
      (cd "$work/manual" && PATH=$build/app:$PATH sh -c "$(cat "$block.command")" \
        >"$block.printed" 2>&1 </dev/null) || true
      if ! cmp -s "$shown" "$block.printed"; then
        echo "app/bubble-demo.1:$line: the example \`$(cat "$block.command")\` prints" \
          "otherwise than the page shows:"
        diff "$shown" "$block.printed" || true
        failures=$((failures + 1))
      fi
    else
      copies=$((copies + 1))
      if ! cmp -s "$expected_report" "$shown"; then
        echo "app/bubble-demo.1:$line: the report shown there is not tests/expected_report.txt:"
        diff "$expected_report" "$shown" || true
        failures=$((failures + 1))
      fi
    fi
  done
  if ((examples == 0 || copies == 0)); then
    echo "app/bubble-demo.1: $examples examples and $copies copies of the report, where it has both"
    failures=$((failures + 1))
  fi
  ((failures == 0))
}

# The Debian packages that a build needs are listed once, in the presets table of DEVELOPING.md,
# which .ci/run reads; the copies that a reader or a tool takes as they are must name the same:
# the README's install line the dev row's, and the Debian recipe's Build-Depends the dev row's
# (but g++, which build-essential gives every Debian build), those for the tests alone
# (<!nocheck>) being exactly what the dev row adds to the release row.
check_PackageLists() {
  local dev tests_only depends failures=0
  dev=$(preset_packages dev)
  tests_only=$(comm -23 <(echo "$dev") <(preset_packages release))
  if ! diff <(echo "$dev") <(awk '/^## / { run = ($0 == "## Run it") }
      run && sub(/^apt-get install /, "")' README.md | tr -s ' ' '\n' | sort -u); then
    echo "the README's install line (>) does not name the dev row's packages (<)"
    failures=$((failures + 1))
  fi
  # Build-Depends, an item a line: the package's name, then its version and build profiles.
  depends=$(awk '/^[^ ]/ { field = $1 }
      field == "Build-Depends:" { sub(/^Build-Depends:/, ""); print }' packaging/debian/control |
    tr ',' '\n' | sed '/^ *$/d')
  if ! diff <(grep -vx g++ <<<"$dev") \
    <(awk '$1 != "debhelper-compat" { print $1 }' <<<"$depends" | sort -u); then
    echo "debian/control's Build-Depends (>) are not the dev row's packages but g++ (<)"
    failures=$((failures + 1))
  fi
  if ! diff <(echo "$tests_only") <(awk '/<!nocheck>/ { print $1 }' <<<"$depends" | sort -u); then
    echo "debian/control's Build-Depends for the tests alone, <!nocheck> (>), are not what the dev"
    echo "row adds to the release row (<)"
    failures=$((failures + 1))
  fi
  # Build-Depends-Indep, what the page's package alone needs, each named by the row of the check
  # build, which builds the recipe, or by the dev row.
  local indep unnamed
  indep=$(awk '/^[^ ]/ { field = $1 }
      field == "Build-Depends-Indep:" { sub(/^Build-Depends-Indep:/, ""); print }' \
    packaging/debian/control | tr ',' '\n' | awk 'NF > 0 { print $1 }' | sort -u)
  unnamed=$(comm -23 <(echo "$indep") <(preset_packages check dev))
  if [[ -z $indep || -n $unnamed ]]; then
    echo "debian/control's Build-Depends-Indep name packages that neither the check row nor the dev"
    echo "row names: ${unnamed:-none, but there are none at all}"
    failures=$((failures + 1))
  fi
  ((failures == 0))
}

# The compile commands are GCC's, some of whose warning options clang does not know.
check_ClangTidy() {
  needs clang-tidy
  sources '*.cpp' '*.c' | xargs -r -n1 -P"$(nproc)" \
    clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
}

# clangd finds each source's compile commands through .clangd, as an editor does: the dev build's,
# the bench build's for bench/ and the check build's for checks/; configuring them writes them.
# It exits non-zero when it reports an error.
check_Clangd() {
  needs clangd
  local preset
  for preset in dev bench check; do
    [[ $build -ef build/$preset ]] || cmake --preset "$preset" >/dev/null
  done
  local source
  for source in $(sources '*.cpp' '*.h' '*.c'); do
    clangd --check="$source" >"$work/clangd.log" 2>&1 || { cat "$work/clangd.log"; return 1; }
  done
}

# A plain configure is an optimised build that writes its compile commands.
check_PlainConfigure() {
  cmake -S . -B "$work/plain" >/dev/null
  grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$work/plain/CMakeCache.txt"
  test -f "$work/plain/compile_commands.json"
}

# BUILD_TESTING=OFF builds no test and needs no GoogleTest.
check_NoTestsWithoutBuildTesting() {
  cmake -S . -B "$work/no-tests" -G Ninja -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
  cmake --build "$work/no-tests" >/dev/null
  if [[ -e $work/no-tests/tests ]]; then
    echo "BUILD_TESTING=OFF still built the tests"
    return 1
  fi
}

# A plain install holds what every system wants, and none of Debian's own files; a configure that
# only builds the program says nothing about packages.
check_Install() {
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  prints_report "$work/prefix/bin/bubble-demo"
  printf '%s\n' ./bin/bubble-demo ./share/doc/bubble-demo/LICENSE ./share/doc/bubble-demo/NEWS \
    ./share/doc/bubble-demo/README.md ./share/man/man1/bubble-demo.1.gz |
    diff - <(cd "$work/prefix" && find . -type f | sort)
  cmake --preset release -B "$work/release" >"$work/release.log" 2>&1 ||
    { cat "$work/release.log"; echo "the release preset does not configure"; return 1; }
  if grep -i 'package' "$work/release.log"; then
    echo "the release preset's configure speaks of packages"
    return 1
  fi
}

# The project's own packages: the program in each, hardened in the .deb; lintian and rpmlint
# find nothing.
check_Packages() {
  needs dpkg-deb:dpkg rpmbuild:rpm lintian rpmlint readelf:binutils
  local built=$work/package/packages
  cmake --preset package -B "$work/package" >/dev/null
  cmake --build "$work/package" >/dev/null
  (cd "$work/package" && cpack -G 'DEB;RPM;TGZ' >/dev/null)
  dpkg-deb -x "$built"/bubble-demo_*.deb "$work/deb"
  prints_report "$work/deb/usr/bin/bubble-demo"
  mkdir "$work/tgz"
  tar -xzf "$built"/bubble-demo-*-Linux.tar.gz -C "$work/tgz"
  prints_report "$work"/tgz/bubble-demo-*/bin/bubble-demo
  rpm -qlp "$built"/bubble-demo-*.rpm | grep -x /usr/share/man/man1/bubble-demo.1.gz >/dev/null
  lintian -I --pedantic --fail-on error,warning,info,pedantic "$built"/bubble-demo_*.deb
  rpmlint -c packaging/rpmlint-fedora.toml "$built"/bubble-demo-*.rpm | tee "$work/rpmlint.log"
  grep -q ' 0 errors, 0 warnings' "$work/rpmlint.log"
  # Position-independent, relocations read-only and bound at start, the stack protector linked in.
  local program=$work/deb/usr/bin/bubble-demo
  readelf -hW "$program" | grep -E 'Type: +DYN' >/dev/null
  readelf -lW "$program" | grep GNU_RELRO >/dev/null
  readelf -dW "$program" | grep -E 'FLAGS_1.*NOW' >/dev/null
  readelf -sW --dyn-syms "$program" | grep __stack_chk_fail >/dev/null
}

check_PackagesAreReproducible() {
  needs git lintian dpkg-parsechangelog:dpkg-dev rpmbuild:rpm
  packaging/reproducible.sh
}

# release_tarball FOLDER: makes the release tarball of HEAD in FOLDER; prints its path.
release_tarball() {
  mkdir -p "$1"
  (cd "$1" && "$source_dir/packaging/release.sh" --tarball-only >/dev/null)
  echo "$1"/bubble-demo-*.tar.gz
}

# The release step gives the same tarball, page and screenshots twice, the tarball holding the
# tracked files and no .git, and screenshots/ the README's, which the metainfo's images name.
check_Release() {
  needs git gzip emcc:emscripten node:nodejs
  needs_npm esbuild
  local folder
  for folder in first second; do
    mkdir "$work/$folder"
    (cd "$work/$folder" && "$source_dir/packaging/release.sh" >/dev/null)
    sleep 1
  done
  local file
  diff <(grep -o '](web/screenshots/[^)]*)' README.md | sed 's|^](web/screenshots/||; s|)$||' | sort) \
    <(ls "$work/first/screenshots") ||
    { echo "the release does not publish the README's screenshots (<), which the metainfo shows"; return 1; }
  for file in "$work"/first/bubble-demo-* "$work"/first/screenshots/*; do
    cmp "$file" "$work/second/${file#"$work"/first/}"
  done
  for file in "$work"/first/screenshots/*; do
    cmp "$file" "web/screenshots/${file##*/}"
  done
  local tarball
  tarball=$(echo "$work"/first/bubble-demo-*.tar.gz)
  test -s "${tarball%.tar.gz}.html"
  tar -xzf "$tarball" -C "$work/first"
  local tree
  tree=$(echo "$work"/first/bubble-demo-*/)
  test ! -e "$tree/.git"
  diff <(git ls-files | sort) <(cd "$tree" && find . -type f | sed 's|^\./||' | sort)
}

# The tree in the release tarball builds and passes its tests with no .git and no network.
check_ReleaseTarballBuildsOffline() {
  needs git gzip strace
  needs_offline
  tar -xzf "$(release_tarball "$work")" -C "$work"
  # shellcheck disable=SC2016 # expanded by the shell that runs it
  unshare -rn bash -c 'cd "$1" && cmake --workflow --preset dev' offline "$work"/bubble-demo-*/ \
    >"$work/build.log" 2>&1 || { tail -n 50 "$work/build.log"; return 1; }
  passed_every_test "$work/build.log"
}

# debian_source: the release tarball unpacked as Debian's tools want it, with the recipe in
# debian/; prints the tree's path.
debian_source() {
  local tarball version
  tarball=$(release_tarball "$work/debian")
  version=${tarball##*/bubble-demo-}
  version=${version%.tar.gz}
  cp "$tarball" "$work/debian/bubble-demo_$version.orig.tar.gz"
  tar -xzf "$tarball" -C "$work/debian"
  cp -r "$work/debian/bubble-demo-$version/packaging/debian" "$work/debian/bubble-demo-$version/"
  echo "$work/debian/bubble-demo-$version"
}

# The release tarball built as Debian builds it, with its own tools and flags and the network
# off, the tests run in its check step: every flag of dpkg-buildflags reaches the compiler, and
# lintian finds nothing in the source package, its tests included, or the binary ones, the
# program's and the page's, which is built with Debian's esbuild; the page's desktop entry and
# metainfo as its package holds them are valid, and the page's package names the emscripten that
# built it, whose code it holds, in Built-Using. Where BUBBLE_DEMO_KEEP_DEBIAN_BUILD names a
# folder, the tree and the packages are left there.
check_DebianRecipe() {
  needs dpkg-buildpackage:dpkg-dev dh:debhelper blhc lintian \
    desktop-file-validate:desktop-file-utils appstreamcli:appstream
  needs_offline
  local tree
  tree=$(debian_source)
  (cd "$tree" && dpkg-checkbuilddeps) ||
    { echo "SKIPPED: the recipe's Build-Depends are not installed (dpkg-checkbuilddeps)"; exit 77; }
  (cd "$tree" && unshare -rn dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1 ||
    { tail -n 50 "$work/build.log"; return 1; }
  passed_every_test "$work/build.log"
  blhc --debian --all "$work/build.log"
  lintian -I --pedantic --fail-on error,warning,info,pedantic "$work"/debian/bubble-demo_*.changes
  dpkg-deb -x "$work"/debian/bubble-demo-page_*_all.deb "$work/page"
  packaging/desktop/validate.sh "$work/page"
  diff <(dpkg-query -W -f '${source:Package} (= ${source:Version})\n' emscripten) \
    <(dpkg-deb -f "$work"/debian/bubble-demo-page_*_all.deb Built-Using) ||
    { echo "bubble-demo-page's Built-Using (>) does not name the emscripten that built it (<)"; return 1; }
  if [[ -n ${BUBBLE_DEMO_KEEP_DEBIAN_BUILD:-} ]]; then
    mkdir -p "$BUBBLE_DEMO_KEEP_DEBIAN_BUILD"
    cp -a "$work/debian/." "$BUBBLE_DEMO_KEEP_DEBIAN_BUILD"
  fi
}

# The Debian recipe's packages, the program's and the page's, are the same bytes when reprotest
# builds them again from another path, at another time and under umask 002. The tests are left
# out (nocheck): DebianRecipe runs them, and reprotest's builds run them on one CPU.
check_DebianRecipeIsReproducible() {
  needs reprotest faketime dpkg-buildpackage:dpkg-dev dh:debhelper
  local tree
  tree=$(debian_source)
  (cd "$tree" && dpkg-checkbuilddeps) ||
    { echo "SKIPPED: the recipe's Build-Depends are not installed (dpkg-checkbuilddeps)"; exit 77; }
  (cd "${tree%/*}" && DEB_BUILD_OPTIONS=nocheck reprotest --min-cpus="$(nproc)" \
    --vary=-all,+build_path,+time,+umask --store-dir="$work/reprotest" "${tree##*/}") \
    >"$work/reprotest.log" 2>&1 || { tail -n 50 "$work/reprotest.log"; return 1; }
  grep -E '^(No differences|[0-9a-f]{64} )' "$work/reprotest.log"
}

# The release tarball built as an RPM system builds it, the network off and the tests run in its
# check step: by default, which builds the page, and without it (--without page), which leaves
# out the page's package and nothing else. Debian's rpm has none of
# Fedora's macros that strip a program into a debuginfo package, so rpmlint's one warning on Debian
# is that the program is not stripped.
check_RpmRecipe() {
  needs rpmbuild:rpm rpmlint strace emcc:emscripten esbuild node:nodejs
  needs_offline
  local tarball
  tarball=$(release_tarball "$work/rpm/SOURCES")
  local tree=$work/tree
  mkdir "$tree"
  tar -xzf "$tarball" -C "$tree"
  local recipe
  recipe=$(echo "$tree"/bubble-demo-*/packaging/bubble-demo.spec)
  # The tests, which the page does not change, run in the default build, with it.
  local condition options
  for condition in default without; do
    options=()
    [[ $condition == default ]] || options=(--without page --nocheck)
    unshare -rn rpmbuild -ba --nodeps --define "_topdir $work/rpm-$condition" \
      --define "_sourcedir $work/rpm/SOURCES" "${options[@]}" "$recipe" \
      >"$work/build-$condition.log" 2>&1 || { tail -n 50 "$work/build-$condition.log"; return 1; }
  done
  passed_every_test "$work/build-default.log"
  diff <(echo bubble-demo-page; echo bubble-demo) \
    <(cd "$work/rpm-default/RPMS" && rpm -qp --qf '%{NAME}\n' ./*/*.rpm) ||
    { echo "the recipe does not make the program's package and the page's by default"; return 1; }
  diff <(echo bubble-demo) <(cd "$work/rpm-without/RPMS" && rpm -qp --qf '%{NAME}\n' ./*/*.rpm) ||
    { echo "the recipe --without page does not make the program's package alone"; return 1; }
  rpmlint -c packaging/rpmlint-fedora.toml -r packaging/bubble-demo.rpmlintrc \
    "$work"/rpm-default/RPMS/*/*.rpm "$work"/rpm-default/SRPMS/*.rpm "$recipe" | tee "$work/rpmlint.log"
  if grep -E ': [EW]: ' "$work/rpmlint.log" | grep -v ': W: unstripped-binary-or-object /usr/bin/'; then
    echo "rpmlint finds more than the one warning that Debian's rpm gives"
    return 1
  fi
}

# Where ptrace is denied, as in many build sandboxes, exactly the report cases that need strace
# skip and the rest pass. The release program is used, as a distribution builds without
# sanitizers: LeakSanitizer needs ptrace itself, so a sanitizer build cannot run there at all.
check_ReportWithPtraceDenied() {
  needs strace
  [[ -n ${DENY_PTRACE:-} ]] || { echo "SKIPPED: the helper that denies ptrace needs Linux"; exit 77; }
  local case_name status
  touch "$work/skipped"
  # shellcheck disable=SC2046 # one word an error's name
  "$build/tests/error_texts" $(sh tests/report_test.sh --error-names) >"$work/error_texts"
  for case_name in $(sh tests/report_test.sh --list); do
    status=0
    BUBBLE_DEMO=$build/app/bubble-demo EXPECTED_REPORT=$expected_report TARGET_KIND=native \
      ERROR_TEXTS=$work/error_texts STRACE=$(command -v strace) \
      "$DENY_PTRACE" sh tests/report_test.sh "$case_name" \
      >"$work/case.log" 2>&1 || status=$?
    ((status == 0 || status == 77)) || { cat "$work/case.log"; return 1; }
    ((status != 77)) || echo "$case_name" >>"$work/skipped"
  done
  diff <(sh tests/report_test.sh --list strace) "$work/skipped" ||
    { echo "with ptrace denied, the cases skipped are not the ones that need strace"; return 1; }
}

# The start-up benchmark's budget, from bench/README.md; the sort benchmark and the growth plot
# still run.
check_StartupBudget() {
  needs valgrind hyperfine /usr/bin/time:time
  BUBBLE_DEMO_BENCH_BUILD=$build bench/startup.sh --quick
}

check_SortBenchmark() {
  "$build/bench/sort_bench" --benchmark_filter='/5$' --benchmark_min_time=0.01
}

check_GrowthPlot() {
  needs gnuplot:gnuplot-nox
  BUBBLE_DEMO_BENCH_BUILD=$build bench/plot.sh --quick "$work/sort_growth.svg"
}

# The page's reader fed new inputs by libFuzzer for a minute, from the corpus in the tree, built
# with clang and the sanitizers: a broken promise or a sanitizer's finding fails the check, with
# the input that caused it.
check_FuzzPageReader() {
  needs clang++:clang
  local runtime
  runtime=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
  [[ -f $runtime ]] ||
    { echo "SKIPPED: clang's libFuzzer is not installed; on Debian: apt-get install libclang-rt-dev"; exit 77; }
  cmake -S . -B "$work/fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBUBBLE_DEMO_FUZZ=ON >/dev/null
  cmake --build "$work/fuzz" --target watch_fuzz >/dev/null
  mkdir "$work/corpus"
  "$work/fuzz/tests/watch_fuzz" -max_total_time="${BUBBLE_DEMO_FUZZ_SECONDS:-60}" \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" tests/watch_corpus \
    >"$work/fuzz.log" 2>&1 || { tail -n 40 "$work/fuzz.log"; return 1; }
  grep -E '^(Done|stat::)' "$work/fuzz.log"
}

# The decoder with which the fuzzer's oracle reads the page's strings decodes as a browser does.
check_OracleDecodesAsBrowsers() {
  needs node:nodejs
  node tests/utf8_decode.mjs "$build/tests/utf8_decode"
}

# Every check: each function whose name begins with check_, however it is indented or spaced.
all_checks() {
  sed -n 's/^[[:space:]]*check_\([^[:space:](]*\)[[:space:]]*().*/\1/p' checks/check.sh
}

case ${1:?usage: check.sh NAME | --list} in
  --list) all_checks ;;
  *)
    all_checks | grep -x "$1" >/dev/null || { echo "check.sh: no check named $1" >&2; exit 2; }
    [[ -n $build ]] || { echo "check.sh: set BUBBLE_DEMO_BUILD to the check build" >&2; exit 2; }
    "check_$1" ;;
esac
