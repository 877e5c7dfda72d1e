#!/usr/bin/env bash
# Sanitizer runs, each in a build folder of its own (not part of CI: too slow
# for its machines; run it on changes to threads or memory handling):
#   address  AddressSanitizer + UndefinedBehaviorSanitizer, every test, the
#            journeys, the end-to-end tests of the windows and the program
#            under a real X server included. A use after free, a signed
#            overflow, a leak and a wrong downcast planted in functions of
#            ours under a Qt timer are run first and must be reported, with
#            the files and lines of their stacks.
#   thread   ThreadSanitizer over the programs where threads meet: the
#            tests of the core, the transports, the connection, the
#            documents, the cyclic monitor, the transfers and the
#            communication manager, the manager's client built as one
#            outside the project (a serial port's read thread), the
#            end-to-end tests of every window family (a connected document
#            with its monitor running under the windows), the find worker's
#            runs, a message posted from a worker thread, every journey and
#            every X-server program (the program under a real X server,
#            connected to fake Ethernet controllers). What Qt and glib do
#            inside their own code (its allocations, copies and frees,
#            ordered by locks the checker cannot see) is left out with
#            ignore_noninstrumented_modules, not suppressed: suppressions
#            (scripts/tsan.supp) may name Qt and glib functions only. The
#            option also leaves out a race between two threads of ours
#            when both of its accesses are made inside Qt's functions (one
#            thread's QByteArray::replace against another's indexOf on the
#            same array is not reported): data our threads share is kept
#            behind locks of our own instead. A race planted between two
#            functions of ours under a Qt timer is run first and must be
#            reported, at the files and lines of both functions, so that
#            neither the options nor the suppressions hide a race whose
#            accesses our own code makes.
# Each finding is printed with its stacks and fails the run, one made in a
# process a test started too.
#
#   scripts/sanitize.sh [address|thread|all]    (default: all)
#
# ARMDECK_SANITIZE_JOBS sets the build and test parallelism (default 3),
# ARMDECK_SANITIZE_LOAD a load above which the build starts no further jobs,
# ARMDECK_SANITIZE_PROGRAMS a pattern that keeps the thread run to the
# programs whose names it matches whole.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
what="${1:-all}"
jobs="${ARMDECK_SANITIZE_JOBS:-3}"
load="${ARMDECK_SANITIZE_LOAD:-}"

"$root/scripts/deps.sh"

# -O1, for stacks close to the source, and line tables only (-g1): the stacks
# still name functions, files and lines, and the objects are made quicker
# than with full debug information.
configure() {  # folder sanitizers
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DARMDECK_SANITIZE="$2" -DARMDECK_BUILD_BENCH=OFF -DARMDECK_BUILD_FUZZ=OFF >/dev/null
}

build() {  # folder [targets...]
  local folder="$1"
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  nice -n 19 cmake --build "$folder" "${targets[@]}" -- -j"$jobs" ${load:+-l "$load"}
}

status=0

# Whether a report has a frame of the given function of ours with its file
# and line: the symbolizer read our line tables.
names_our_line() {  # report function file
  grep -Eq "^ *#[0-9]+ .*$2.* [^ ]*$3:[0-9]+" "$1"
}

# The faults planted in tests/addresscheck/plantedfaults.cpp: the argument
# that plants one, the function of ours it is made in, what the report says.
planted_faults() {
  cat <<'EOF'
use-after-free ReadAfterFree ERROR: AddressSanitizer: heap-use-after-free
overflow AddPastTheTop runtime error: signed integer overflow
leak LeakFromTimer ERROR: LeakSanitizer: detected memory leaks
downcast DowncastToWhatItIsNot runtime error: downcast of address
EOF
}

if [ "$what" = address ] || [ "$what" = all ]; then
  folder="${ARMDECK_ASAN_BUILD_DIR:-$root/build-asan}"
  configure "$folder" address,undefined
  build "$folder"
  # Every intercepted function is checked, strndup too. The suppressions
  # (scripts/asan.supp) let pass the checks of the calls one system library
  # makes: the keyboard library's, which under a real X server copies the
  # server's counted, unterminated names with strndup, read past their end
  # by the strict string checks.
  address_env=(
    QT_QPA_PLATFORM=offscreen
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$root/scripts/asan.supp"
    LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  )

  echo "== AddressSanitizer + UndefinedBehaviorSanitizer: faults of ours are reported, with files and lines"
  logs="$folder/asan-logs"
  rm -rf "$logs"
  mkdir -p "$logs"
  while read -r fault function message; do
    planted="$logs/plantedfaults.$fault.report"
    # Aborted as planted: the shell's notice of it is not printed.
    { env "${address_env[@]}" "$folder/tests/addresscheck/plantedfaults" "$fault" >"$planted" 2>&1; } 2>/dev/null || true
    if ! grep -qF "$message" "$planted"; then
      echo "plantedfaults $fault: NOT reported: the options or suppressions hide faults of ours"
      cat "$planted"
      status=1
    elif ! names_our_line "$planted" "$function" plantedfaults.cpp; then
      echo "plantedfaults $fault: reported without the file and line of $function"
      cat "$planted"
      status=1
    else
      echo "plantedfaults $fault: reported, at its file and line"
    fi
  done < <(planted_faults)

  echo "== AddressSanitizer + UndefinedBehaviorSanitizer: every test"
  env "${address_env[@]}" \
    nice -n 19 ctest --test-dir "$folder" --output-on-failure --parallel "$jobs" --timeout 900 \
    || status=1
fi

# Test programs under the thread checker, each with the tests it runs there:
# every test of the programs where threads meet, and of the others the tests
# where a thread of ours runs (a real connection, the find worker, a post
# from a worker). The other tests of the window programs drive the windows
# against the recording fake document on one thread. "ctest": a program
# that is no GoogleTest program, run as its CTest test runs it.
thread_programs() {
  cat <<'EOF'
test_util WindowMessage.PostFromAWorkerArrivesInOrderWhenPumped
test_util_shell *
test_core_command *
test_core_store *
test_transport *
test_core_connection *
test_core_targetdoc *
test_core_cyclic *
test_core_transfer *
test_wirehub *
wirehub_standalone_client ctest
test_gui_frame FrameEndToEnd.*:ZanFrameEndToEnd.*
test_gui_zanpanes PanesEndToEnd.*
test_gui_windowtree WindowTreeEndToEnd.*
test_gui_grids *TablesEndToEnd.*:TableCancel.*
test_gui_points PointsEndToEnd.*
test_gui_pgmtext ZanPgmEditViewEndToEnd.*
test_gui_maintenance MaintenanceEndToEnd.*:OriginAllEndToEnd.*:ServoDialogEndToEnd.*
test_settingsdialogs CommSettingEndToEnd.*
test_gui_pointtrace TraceEndToEnd.*
test_gui_jog JogEndToEnd.*:JogInTheWindow.*
test_transfer TransferEndToEnd.*
test_gui_wizards WizardEndToEnd.*
test_gui_ioviews IOViewsEndToEnd.*
test_gui_find FindEndToEnd.*:ZanFindResult.*:ZanFindPanes.*
EOF
  # Every journey, and every program under a real X server.
  build_targets_matching '^(journey|xserver)_[A-Za-z0-9_]*$' | grep -v '_autogen' | sed 's/$/ */'
}
build_targets_matching() {  # regex
  cmake --build "$folder" --target help | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p' \
    | sort -u | grep -E "$1" || true
}

# Accesses that intercepted functions (malloc, free, memcpy, ...) make for a
# library built without the checker (Qt, glib, the C++ library) are not
# checked; every access of our code (Qt's inline functions compiled into it
# included), and every lock, still is. A race is therefore reported only
# when both of its accesses are made by our code: two threads of ours that
# meet on one Qt string or container inside Qt's own functions alone (one
# replaces bytes of a QByteArray, the other searches it) are not, as Qt's
# own loads and stores never are. Our threads share such data only under
# locks of our own.
# A journey that starts the program as a second process forks from a process
# with threads; the child only runs exec, and is let do so.
tsan_options="suppressions=$root/scripts/tsan.supp:ignore_noninstrumented_modules=1:die_after_fork=0"

# Runs one program under the checker; its findings go to $logs/<program>.*.
thread_run() {  # program filter
  local program="$1" filter="$2" binary
  binary="$(find "$folder" -type f -name "$program" -perm -u+x | head -1)"
  if [ -z "$binary" ]; then
    echo "$program: not built"
    touch "$logs/$program.failed"
    return
  fi
  local checker="$tsan_options:second_deadlock_stack=1:halt_on_error=0:exitcode=66:log_path=$logs/$program"
  local failed=0 test
  if [ "$filter" = ctest ]; then
    # Its command, environment and folder as CTest has them: CTest runs it,
    # reading the tests of the program's folder only.
    TSAN_OPTIONS="$checker" \
      nice -n 19 ctest --test-dir "$(dirname "$binary")" -R "^$program\$" --output-on-failure \
      >>"$logs/$program.out" 2>&1 || failed=$?
    thread_run_ended "$program" "$failed"
    return
  fi
  # A journey runs in a process of its own, as ctest runs it (the program's
  # windows and settings of one journey are not the next one's start), and
  # on the screen the test runner gives it. So does an X-server test, on the
  # X server it starts and with the platform it names itself (xcb), once on
  # each screen CTest runs it on.
  local tests=("$filter") platform=(QT_QPA_PLATFORM=offscreen) screens=(none) screen
  case "$program" in
    journey_*)
      mapfile -t tests < <(test_names "$binary" "$filter")
      platform=(QT_QPA_PLATFORM="offscreen:configfile=$root/tests/journeys/screen.json")
      ;;
    xserver_*)
      mapfile -t tests < <(test_names "$binary" "$filter")
      platform=(-u QT_QPA_PLATFORM)
      screens=(1600x1000 1366x768)
      ;;
  esac
  for screen in "${screens[@]}"; do
    for test in "${tests[@]}"; do
      env "${platform[@]}" ARMDECK_XSERVER_SCREEN="$screen" TSAN_OPTIONS="$checker" \
        nice -n 19 "$binary" --gtest_brief=1 --gtest_filter="$test" >>"$logs/$program.out" 2>&1 \
        || { failed=$?; echo "$test ($screen): exit $failed" >>"$logs/$program.out"; }
    done
  done
  thread_run_ended "$program" "$failed"
}

thread_run_ended() {  # program status
  local program="$1" failed="$2"
  if [ "$failed" -eq 0 ]; then
    echo "$program: clean"
  else
    echo "$program: FAILED (exit $failed)"
    touch "$logs/$program.failed"
  fi
}

# The full names of a test program's tests that a filter selects.
test_names() {  # binary filter
  "$1" --gtest_list_tests --gtest_filter="$2" | awk '
    /^[^ ]/ { suite = $1; next }
    /^  /   { print suite $1 }'
}

if [ "$what" = thread ] || [ "$what" = all ]; then
  folder="${ARMDECK_TSAN_BUILD_DIR:-$root/build-tsan}"
  configure "$folder" thread
  logs="$folder/tsan-logs"
  rm -rf "$logs"
  mkdir -p "$logs"
  mapfile -t programs < <(thread_programs | grep -E "^(${ARMDECK_SANITIZE_PROGRAMS:-.*}) ")
  build "$folder" plantedrace $(printf '%s\n' "${programs[@]}" | cut -d' ' -f1)

  echo "== ThreadSanitizer: the suppressions leave a race of ours reported"
  planted="$logs/plantedrace.report"
  QT_QPA_PLATFORM=offscreen \
  TSAN_OPTIONS="$tsan_options:halt_on_error=0:exitcode=0" \
    "$folder/tests/threadcheck/plantedrace" >"$planted" 2>&1 || true
  if ! grep -q "WARNING: ThreadSanitizer: data race" "$planted" ||
     ! grep -q WriteFromWorker "$planted" || ! grep -q ReadFromTimer "$planted"; then
    echo "plantedrace: NOT reported: the suppressions hide races of ours"
    cat "$planted"
    status=1
  elif ! names_our_line "$planted" WriteFromWorker plantedrace.cpp ||
       ! names_our_line "$planted" ReadFromTimer plantedrace.cpp; then
    echo "plantedrace: reported without the files and lines of WriteFromWorker and ReadFromTimer"
    cat "$planted"
    status=1
  else
    echo "plantedrace: reported, at its files and lines"
  fi

  echo "== ThreadSanitizer: ${#programs[@]} programs"
  for entry in "${programs[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    thread_run "${entry%% *}" "${entry#* }" &
  done
  wait
  compgen -G "$logs/*.failed" >/dev/null && status=1
  # Every finding with its stacks. A finding fails the run wherever it was
  # made: a program a journey starts as a second process writes its own
  # report, and its exit status reaches no test.
  for report in "$logs"/*; do
    case "$report" in
      *.out | *.report | *.failed) continue ;;
    esac
    [ -e "$report" ] || continue
    echo "---- ${report#"$logs"/}"
    cat "$report"
    status=1
  done
fi

exit "$status"
