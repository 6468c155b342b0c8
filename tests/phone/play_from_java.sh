#!/bin/sh
# Plays SCRIPT on the phone library from a real JVM and on the headless program, then holds
# the two traces against each other. The Java side checks the frame at AT against the
# headless screenshot, the ad and sound calls, the init hook's replacing and its refusing a
# game without assets (exit 1 and a reason). MODE: "folder" or "package" (PlayScript.java).
# usage: play_from_java.sh JAVA BUILD_DIR JAR CLASSES SCRIPT WxH AT OUT_DIR ASSETS MODE
set -u
java=$1 build=$2 jar=$3 classes=$4 script=$5 device=$6 at=$7 out=$8 assets=$9 mode=${10}
w=${device%x*} h=${device#*x}
rm -rf "$out" && mkdir -p "$out/data-headless" "$out/data-phone" || exit 1

"$build/corvalis" --headless --script "$script" --seed 1 --trace --device "$device" \
  --data-dir "$out/data-headless" --screenshot "$out/headless.png" --at "$at" \
  > "$out/headless.trace" 2> "$out/headless.err"
status=$?
[ $status -le 1 ] || { cat "$out/headless.err"; echo "the headless run failed ($status)"; exit 1; }

# No asset folder from the environment: the library must find the assets where it is told.
env -u CORVALIS_ASSETS "$java" -Xcheck:jni -Djava.awt.headless=true -Djava.library.path="$build" \
  -cp "$jar:$classes" corvalis.phonetest.PlayScript "$script" "$out/phone.trace" "$w" "$h" \
  "$assets" "$out/data-phone" "$mode" "$at" "$out/headless.png" "$out/phone.png" \
  > "$out/java.out" 2> "$out/java.err"
status=$?
cat "$out/java.out" "$out/java.err"
fail=0
[ $status -eq 0 ] || { echo "the Java side failed ($status)"; fail=1; }
if grep -q "WARNING in native method\|FATAL ERROR in native method" "$out/java.out" "$out/java.err"; then
  echo "the JVM warned about JNI use"; fail=1
fi
# The init hook's line, once for each game it started (two plays, and one sent to the background).
n=$(grep -c "native init: the game starts" "$out/java.err")
[ "$n" -eq 3 ] || { echo "the init hook logged $n times, not 3"; fail=1; }
# Each of the three inits without assets says so once, and nothing is looked for in vain.
n=$(grep -c "native init: found no assets" "$out/java.err")
[ "$n" -eq 3 ] || { echo "an init without assets was reported $n times, not 3"; fail=1; }
if grep -q "not found on the asset path\|sound file not found" "$out/java.err"; then
  echo "an asset was looked for and not found"; fail=1
fi
if ! diff -u "$out/headless.trace" "$out/phone.trace" > "$out/trace.diff"; then
  head -40 "$out/trace.diff"; echo "the phone's trace is not the headless one"; fail=1
fi
exit $fail
