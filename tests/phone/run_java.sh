#!/bin/sh
# Runs one Java program of the phone tests under -Xcheck:jni and fails (with its output) when
# it exits with anything but 0, or the JVM, a sanitizer or the C library complained on the way.
# usage: run_java.sh JAVA BUILD_DIR JAR CLASSES OUT_DIR CLASS [ARGS...]
set -u
java=$1 build=$2 jar=$3 classes=$4 out=$5 class=$6
shift 6
rm -rf "$out" && mkdir -p "$out/data" || exit 1
env -u CORVALIS_ASSETS "$java" -Xcheck:jni -Djava.awt.headless=true -Djava.library.path="$build" \
  -XX:ErrorFile="$out/hs_err.log" -cp "$jar:$classes" "$class" "$@" \
  > "$out/java.out" 2> "$out/java.err"
status=$?
fail=0
[ $status -eq 0 ] || { echo "the JVM exited with $status"; fail=1; }
if grep -q "WARNING in native method\|FATAL ERROR in native method\|AddressSanitizer\|runtime error:\|double free\|corrupted\|malloc()" \
    "$out/java.out" "$out/java.err"; then
  echo "the JVM, a sanitizer or the C library complained"; fail=1
fi
[ $fail -eq 0 ] || { tail -n 40 "$out/java.out" "$out/java.err"; [ -f "$out/hs_err.log" ] && head -n 40 "$out/hs_err.log"; }
grep -h "any thread:" "$out/java.out" 2>/dev/null
exit $fail
