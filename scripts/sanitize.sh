#!/usr/bin/env bash
# Sanitizer runs, each in a build folder of its own (not part of CI: too slow
# for its machines; run it on changes to threads or memory handling):
#   address  AddressSanitizer + UndefinedBehaviorSanitizer, every test
#   thread   ThreadSanitizer, the tests of the core, the transports, the
#            connection, the documents, the cyclic monitor, the transfers and
#            the communication manager, and the end-to-end tests of the
#            controller window and its panes (a connected document with its
#            monitor running under the windows); races inside Qt or glib with
#            no frame of ours are suppressed (scripts/tsan.supp), nothing else
#
#   scripts/sanitize.sh [address|thread|all]    (default: all)
#
# ARMDECK_SANITIZE_JOBS sets the build and test parallelism (default 3).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
what="${1:-all}"
jobs="${ARMDECK_SANITIZE_JOBS:-3}"

"$root/scripts/deps.sh"

configure() {  # folder sanitizers
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DARMDECK_SANITIZE="$2" -DARMDECK_BUILD_BENCH=OFF -DARMDECK_BUILD_FUZZ=OFF >/dev/null
}

status=0

if [ "$what" = address ] || [ "$what" = all ]; then
  build="${ARMDECK_ASAN_BUILD_DIR:-$root/build-asan}"
  configure "$build" address,undefined
  nice -n 19 cmake --build "$build" --parallel "$jobs"
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer: every test"
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    nice -n 19 ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 900 \
    || status=1
fi

if [ "$what" = thread ] || [ "$what" = all ]; then
  build="${ARMDECK_TSAN_BUILD_DIR:-$root/build-tsan}"
  configure "$build" thread
  targets=(test_util_shell test_core_command test_core_store test_transport test_core_connection
           test_core_targetdoc test_core_cyclic test_core_transfer test_wirehub
           test_gui_frame test_gui_zanpanes)
  nice -n 19 cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
  echo "== ThreadSanitizer: ${targets[*]}"
  logs="$build/tsan-logs"
  rm -rf "$logs"
  mkdir -p "$logs"
  for target in "${targets[@]}"; do
    binary="$(find "$build/tests" -type f -name "$target" -perm -u+x | head -1)"
    filter="*"
    case "$target" in
      # The host lookup runs on threads that glibc's getaddrinfo_a starts
      # behind ThreadSanitizer's back, which it cannot run.
      test_wirehub)
        filter="-TcpChannel.HostNameIsLookedUp:TcpChannel.CloseDuringTheHostLookupCancelsTheOpen" ;;
      # Only the tests that run a connected document; the others drive the
      # windows against the recording fake document on one thread.
      test_gui_frame) filter="FrameEndToEnd.*:ZanFrameEndToEnd.*" ;;
      test_gui_zanpanes) filter="PanesEndToEnd.*" ;;
    esac
    if QT_QPA_PLATFORM=offscreen \
       TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:second_deadlock_stack=1:halt_on_error=0:exitcode=66:log_path=$logs/$target" \
       nice -n 19 "$binary" --gtest_brief=1 --gtest_filter="$filter" >"$logs/$target.out" 2>&1; then
      echo "$target: clean"
    else
      echo "$target: FAILED (exit $?), see $logs/$target.*"
      status=1
    fi
  done
fi

exit "$status"
