#!/usr/bin/env bash
# The layer check on a small tree of its own: each case plants one file with
# one include and expects the check to pass or to fail.
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect RESULT FILE INCLUDE: RESULT is pass or fail.
expect() {
  local result=$1 file=$2 include=$3 got
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '#pragma once\n\n#include %s\n' "$include" >"$work/tree/$file"
  if "$check" "$work/tree" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$result" ]; then
    echo "FAILED: $file including $include: expected $result, got $got"
    cat "$work/out"
    failures=$((failures + 1))
  elif [ "$got" = fail ] && ! grep -q "^$file:3:" "$work/out"; then
    echo "FAILED: $file including $include: the offending line is not named"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

expect pass util/a.h '"platform/message.h"'
expect fail util/a.h '"core/iftargetdoc.h"'
expect fail platform/a.cpp '"gui/common/uiservices.h"'
expect pass grammex/a.cpp '"lexer.h"'
expect fail grammex/a.cpp '"util/codec.h"'
expect pass wirehub/a.cpp '"util/signal.h"'
expect fail wirehub/a.cpp '"core/ifcommand.h"'
expect pass core/conn/a.cpp '"core/conn/ifconnection.h"'
expect fail core/zan/a.cpp '"gui/common/messageids.h"'
expect pass gui/common/tree/a.cpp '"core/iftargetdoc.h"'
expect pass gui/common/dlg/a.cpp '"core/conn/ifconnectioninfo.h"'
expect fail gui/common/dlg/a.cpp '"core/conn/ifconnection.h"'
expect fail gui/common/a.cpp '<core/conn/ioserial.h>'
expect fail gui/zan/frame/a.cpp '"core/commandlayer.h"'
expect fail gui/common/frame/a.h '"gui/zan/frame/zantargetframe.h"'
expect fail gui/common/a.cpp '"gui/app/armdeckapp.h"'
expect pass gui/zan/a.cpp '"gui/common/uiservices.h"'
expect fail gui/zan/a.cpp '"gui/ruz2/a.h"'
expect pass gui/ruz2/a.cpp '"gui/zan/a.h"'
expect fail gui/ruz2/a.cpp '"gui/app/producerframe.h"'
expect pass gui/app/a.cpp '"gui/app/producerframe.h"'
expect pass gui/zan/frame/a.cpp '"gui/zan/frame/zantargetframe.h"'
expect pass gui/ruz2/frame/a.cpp '"gui/common/frame/targetframe.h"'
expect pass gui/app/a.cpp '"gui/ruz2/frame/ruz2targetframe.h"'
expect pass gui/zan/tree/a.cpp '"gui/zan/frame/zanports.h"'
expect fail gui/zan/tree/a.cpp '"gui/zan/frame/zantargetframe.h"'
expect fail gui/common/tree/a.h '"gui/common/frame/targetframe.h"'
expect fail gui/zan/a.cpp '"gui/common/frame/targetframe.h"'

[ "$failures" -eq 0 ] && echo "all layer cases hold"
exit $((failures > 0))
