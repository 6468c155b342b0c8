#!/bin/sh
# Plays SCRIPT on the phone library from a real JVM and on the headless program, then holds
# the two traces against each other. The Java side checks the frame at AT against the
# headless screenshot, the ad calls and the init hook's replacing (exit 1 and a reason).
# usage: play_from_java.sh JAVA BUILD_DIR JAR CLASSES SCRIPT WxH AT OUT_DIR ASSETS
set -u
java=$1 build=$2 jar=$3 classes=$4 script=$5 device=$6 at=$7 out=$8 assets=$9
w=${device%x*} h=${device#*x}
rm -rf "$out" && mkdir -p "$out/data-headless" "$out/data-phone" || exit 1

"$build/corvalis" --headless --script "$script" --seed 1 --trace --device "$device" \
  --data-dir "$out/data-headless" --screenshot "$out/headless.png" --at "$at" \
  > "$out/headless.trace" 2> "$out/headless.err"
status=$?
[ $status -le 1 ] || { cat "$out/headless.err"; echo "the headless run failed ($status)"; exit 1; }

"$java" -Xcheck:jni -Djava.awt.headless=true -Djava.library.path="$build" -cp "$jar:$classes" \
  corvalis.phonetest.PlayScript "$script" "$out/phone.trace" "$w" "$h" "$assets" "$out/data-phone" \
  "$at" "$out/headless.png" "$out/phone.png" > "$out/java.out" 2> "$out/java.err"
status=$?
cat "$out/java.out" "$out/java.err"
fail=0
[ $status -eq 0 ] || { echo "the Java side failed ($status)"; fail=1; }
if grep -q "WARNING in native method\|FATAL ERROR in native method" "$out/java.out" "$out/java.err"; then
  echo "the JVM warned about JNI use"; fail=1
fi
# The init hook's line, once for each game it started.
n=$(grep -c "native init: the game starts" "$out/java.err")
[ "$n" -eq 2 ] || { echo "the init hook logged $n times, not 2"; fail=1; }
if ! diff -u "$out/headless.trace" "$out/phone.trace" > "$out/trace.diff"; then
  head -40 "$out/trace.diff"; echo "the phone's trace is not the headless one"; fail=1
fi
exit $fail
