#!/bin/bash
# Each ending signal (SIGHUP, SIGTERM, SIGINT) ends the book as a close does: the window exits 0
# with its stores saved, a headless run exits 128 + the signal with its stores saved and its
# temporary data folder removed.
#   run_ending_signals_test.sh SELVORA XVFB_RUN OUT
set -u
selvora=$1 xvfb_run=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
cd "$out" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The cycle start found on the device is copied at start-up into VariabileLivelloEseguito, a store
# that is written but not saved: only a close puts it on the device.
seed_data() {
  rm -rf "$1" && mkdir -p "$1"
  printf 'selvora-store 1\nVarLivello 18\nend 1\n' > "$1/VariabileLivello.store"
}
saved_at_close() {
  grep -q '^VarLivelloEseguito 18$' "$1/VariabileLivelloEseguito.store" 2>/dev/null
}
# Waits up to 30 s for the book to be under way: start-up has saved the back-home markers into
# the data folder `$1` (a pattern).
await() {
  for _ in $(seq 300); do
    compgen -G "$1/VariabiliBottoneHome.store" > /dev/null && return 0
    sleep 0.05
  done
  return 1
}

for signal in HUP TERM INT; do
  # The window, with no sound device: the signal comes once the cover shows.
  data=$out/window-$signal
  seed_data "$data"
  SDL_AUDIODRIVER=dummy "$xvfb_run" -a -s "-screen 0 1024x768x24" bash -c '
    "$0" --data-dir "$1" 2> "$1.err" &
    book=$!
    for _ in $(seq 300); do [ -e "$1/VariabiliBottoneHome.store" ] && break; sleep 0.05; done
    kill -'"$signal"' $book
    wait $book
    echo $? > "$1.status"' "$selvora" "$data"
  status=$(cat "$data.status" 2>/dev/null)
  [ "$status" = 0 ] || fail "window on SIG$signal: exit status ${status:-none} ($(cat "$data.err"))"
  saved_at_close "$data" || fail "window on SIG$signal: the stores were not saved as at a close"

  # Headless, a script of many virtual days: the signal comes in the middle of it.
  data=$out/headless-$signal
  seed_data "$data"
  script=$out/days.scenario
  { echo start; for _ in $(seq 100); do echo "wait 86400000"; done; } > "$script"
  "$selvora" --headless --script "$script" --data-dir "$data" --trace /dev/null 2> "$data.err" &
  book=$!
  await "$data" || fail "headless on SIG$signal: it never started"
  kill -$signal $book
  wait $book
  status=$?
  want=$((128 + $(kill -l $signal)))
  [ $status = $want ] || fail "headless on SIG$signal: exit status $status, not $want"
  grep -q "ended by SIG$signal" "$data.err" || fail "headless on SIG$signal: no word of it: $(cat "$data.err")"
  saved_at_close "$data" || fail "headless on SIG$signal: the stores were not saved as at a close"

  # Headless without --data-dir: its temporary data folder goes with it.
  temp=$out/tmp-$signal
  mkdir -p "$temp"
  TMPDIR=$temp "$selvora" --headless --script "$script" --trace /dev/null 2> /dev/null &
  book=$!
  await "$temp/selvora-*" || fail "headless on SIG$signal: it never started"
  kill -$signal $book
  wait $book
  [ -z "$(ls -A "$temp")" ] || fail "headless on SIG$signal left $(ls "$temp") behind"
done
exit $failed
