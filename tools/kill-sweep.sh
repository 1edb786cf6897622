#!/usr/bin/env bash
# Kills imports, reorganisations and index rebuilds of topfland-cli with SIGKILL at random
# moments, one or two at a time on one database, while other instances start and list it,
# and checks the database after every kill:
#   - the next command opens it without a word of damage or a missing index,
#   - `topfland-cli test` finds nothing (every entry reads its own record, index in order),
#   - every recipe that was in the database before the killed commands started is still there,
#   - every starting instance opened the database and listed it without a word, exit 0.
# Prints the figures at the end (and on Ctrl-C). Meant to run for an hour:
#   tools/kill-sweep.sh --minutes 60
# Options: --minutes N (default 60), --cli PATH (default build/topfland-cli),
#          --work DIR (default a new temporary folder), --seed N (for $RANDOM).
set -u

minutes=60
cli=build/topfland-cli
work=
seed=$$
while [ $# -gt 0 ]; do
    case "$1" in
        --minutes) minutes=$2; shift 2 ;;
        --cli) cli=$2; shift 2 ;;
        --work) work=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$cli" ] || { echo "$cli not found: build the target topfland-cli first" >&2; exit 2; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
[ -n "$work" ] || work=$(mktemp -d "${TMPDIR:-/tmp}/kill-sweep.XXXXXX")
mkdir -p "$work"
RANDOM=$seed
db=$work/db
log=$work/failures.log
: >"$log"

# Import files: several seeds, so that imports add new titles for a long time.
for n in 1 2 3 4 5 6; do
    "$cli" generate --format mm --count 2000 --seed "$n" "$work/in$n.mm" || exit 2
done

iterations=0 kills=0 imports=0 turbo=0 plain=0 reorganisations=0 rebuilds=0 pairs=0 failures=0
starters=0
declare -A ops_killed=()

fresh_database() {
    rm -rf "$db" && mkdir -p "$db"
    "$cli" --db "$db" import "$work/in1.mm" >/dev/null 2>&1
}

# Titles of every recipe, sorted; a listing that says anything on stderr is a failure.
titles() {
    "$cli" --db "$db" list 2>"$work/list.err" | cut -f3 | sort
}

start_operation() {
    local choice=$((RANDOM % 6)) file=$work/in$((RANDOM % 6 + 1)).mm
    case $choice in
        0 | 1)
            "$cli" --db "$db" import "$file" >/dev/null 2>&1 &
            turbo=$((turbo + 1)); imports=$((imports + 1)); last_op=import-turbo ;;
        2 | 3)
            "$cli" --db "$db" import --no-turbo "$file" >/dev/null 2>&1 &
            plain=$((plain + 1)); imports=$((imports + 1)); last_op=import-no-turbo ;;
        4)
            "$cli" --db "$db" reorganize >/dev/null 2>&1 &
            reorganisations=$((reorganisations + 1)); last_op=reorganize ;;
        5)
            "$cli" --db "$db" rebuild-index >/dev/null 2>&1 &
            rebuilds=$((rebuilds + 1)); last_op=rebuild-index ;;
    esac
    pids+=($!)
    ops+=("$last_op")
}

# Another instance starting and listing the database while the others work; never killed.
start_starter() {
    local n=$1
    ( "$cli" --db "$db" list >/dev/null 2>"$work/starter$n.err"; echo $? >"$work/starter$n.rc" ) &
    starters=$((starters + 1))
}

# What the starters of the round said, when anything.
starter_problem() {
    local rc
    for f in "$work"/starter*.rc; do
        [ -e "$f" ] || continue
        rc=$(cat "$f")
        if [ "$rc" != 0 ] || [ -s "${f%.rc}.err" ]; then
            echo "a starter exited with $rc: $(head -c 300 "${f%.rc}.err")"
            return
        fi
    done
}

report() {
    echo
    echo "kill sweep: $iterations rounds, $kills processes killed, $failures failures"
    echo "  imports started: $imports ($turbo turbo, $plain without), reorganisations: $reorganisations, index rebuilds: $rebuilds, rounds with two at once: $pairs"
    echo "  starting instances beside them: $starters"
    for op in "${!ops_killed[@]}"; do
        echo "  killed during $op: ${ops_killed[$op]}"
    done
    echo "  kills within ${span_ms:-?} ms of the start"
    echo "  work folder: $work (failures in $log)"
}
trap 'report; exit 130' INT TERM

fresh_database
# The kills fall within one and a half times what an import into a fresh database takes on
# this machine, so that most of them hit a command at work.
started=$(date +%s%N)
"$cli" --db "$db" import "$work/in2.mm" >/dev/null 2>&1
span_ms=$(( ($(date +%s%N) - started) * 3 / 2 / 1000000 + 5 ))
fresh_database
end=$((SECONDS + minutes * 60))
while [ $SECONDS -lt $end ]; do
    iterations=$((iterations + 1))
    before=$(titles)
    pids=() ops=()
    rm -f "$work"/starter*.rc "$work"/starter*.err
    start_operation
    if [ $((RANDOM % 3)) -eq 0 ]; then
        start_operation
        pairs=$((pairs + 1))
    fi
    for n in $(seq $((RANDOM % 3))); do
        sleep "0.0$((RANDOM % 10))"
        start_starter "$n"
    done
    delay_ms=$((RANDOM % span_ms))
    sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
    for i in "${!pids[@]}"; do
        if kill -9 "${pids[$i]}" 2>/dev/null; then
            kills=$((kills + 1))
            ops_killed[${ops[$i]}]=$((${ops_killed[${ops[$i]}]:-0} + 1))
        fi
    done
    wait 2>/dev/null

    # The first command after the kill opens the database as the program would.
    after=$(titles)
    problem=$(starter_problem)
    if [ -n "$problem" ]; then
        :
    elif [ -s "$work/list.err" ]; then
        problem="list said: $(head -c 300 "$work/list.err")"
    elif ! "$cli" --db "$db" test >/dev/null 2>"$work/test.err"; then
        problem="test failed: $(head -c 300 "$work/test.err")"
    else
        lost=$(comm -23 <(printf '%s\n' "$before") <(printf '%s\n' "$after") | grep -c . || true)
        [ "$lost" -eq 0 ] || problem="$lost recipes lost"
    fi
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        echo "round $iterations (${ops[*]}): $problem" | tee -a "$log"
        cp -r "$db" "$work/failed-$iterations"
        fresh_database
    fi
    # Keep the database at a size where a round stays short.
    if [ "$(printf '%s\n' "$after" | grep -c .)" -gt 16000 ]; then
        fresh_database
    fi
done
report
[ "$failures" -eq 0 ]
