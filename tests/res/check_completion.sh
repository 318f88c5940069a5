#!/usr/bin/env bash
# check_completion.sh BUILD_DIR WORK_DIR
# Installs the build into WORK_DIR/prefix, lets bash-completion find the completion for
# `gyrelith` there as it does for any installed command, and completes a table of command
# lines with it, each compared with the words it must offer.
set -uo pipefail
build=$1 work=$2

completion=/usr/share/bash-completion/bash_completion
if [ ! -f "$completion" ]; then
    # A skip, as CTest counts one; where CI=true, everything must be installed.
    ci=${CI:-}
    case "${ci,,}" in 1 | true | yes | on | y)
        echo "FAIL: bash-completion is not installed, and under CI=true nothing may be missing"
        exit 1 ;;
    esac
    echo "[  SKIPPED ] needs bash-completion"
    exit 0
fi

rm -rf "$work"
mkdir -p "$work/files/sub"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
touch "$work/files/maze.svg" "$work/files/Club.PDF" "$work/files/wall.png" "$work/files/old.bmp" \
    "$work/files/notes.txt" "$work/files/maze.json" "$work/files/picture.jpeg"

# Every option --help lists, read here independently of the completion.
program=$work/prefix/bin/gyrelith
help_options=$("$program" --help | grep -oE '^  (-[a-zA-Z], )?--[a-z][a-z-]*' |
    tr -d ' ' | tr ',' '\n' | sort | tr '\n' ' ')
help_long=$(tr ' ' '\n' <<<"$help_options" | grep -- '^--' | tr '\n' ' ')

# Each case: the words typed before the cursor, the word under it, and the words the completion
# must offer (sorted, one space between; empty for none).
cases=(
    "gyrelith|-|$help_options"
    "gyrelith --size 2|--|$help_long"
    "gyrelith --size 3|--so|--solution "
    "gyrelith|--no|--no-name-line "
    "gyrelith --ink||black colour "
    "gyrelith --ink|BL|black "
    "gyrelith --line||normal thick thin "
    "gyrelith --line|t|thick thin "
    "gyrelith --format||bmp pdf png svg "
    "gyrelith --format|P|pdf png "
    "gyrelith --page||a0 a1 a2 a3 a4 a5 letter tabloid "
    "gyrelith --page|a|a0 a1 a2 a3 a4 a5 "
    "gyrelith --per-page||1 2 4 6 "
    "gyrelith --style||backtracker hunt-and-kill kruskal prim wilson "
    "gyrelith --size 2 --style|Hu|hunt-and-kill "
    "gyrelith --braid||"
    "gyrelith --poster|A|a0 a1 a2 a3 a4 a5 "
    "gyrelith --size 2 --export||Club.PDF maze.svg old.bmp sub wall.png "
    "gyrelith --size 2 --export|m|maze.svg "
    "gyrelith --size 2 --export|s|sub "
    "gyrelith --size 2 --json||- maze.json sub "
    "gyrelith --size 2 --json|ma|maze.json "
    "gyrelith|n|notes.txt "
    "gyrelith --seed||"
    "gyrelith --title||"
    "gyrelith --size 2 --ink=|bl|black "
    "gyrelith --size 2 --export=|w|wall.png "
)

status=0
for entry in "${cases[@]}"; do
    IFS='|' read -r typed cur want <<<"$entry"
    got=$(
        cd "$work/files" || exit 1
        PATH=$work/prefix/bin:$PATH XDG_DATA_DIRS=$work/prefix/share:/usr/share \
            BASH_COMPLETION_USER_DIR=$work/none \
            LC_ALL=C bash --norc --noprofile -c '
            source "$1"
            shift
            __load_completion gyrelith || { echo "no completion found"; exit; }
            registered=$(complete -p gyrelith)
            [[ $registered == *"-F _gyrelith"* ]] || { echo "not a function: $registered"; exit; }
            # The line as readline splits it: an "=" after an option is a word of its own.
            line="$1 $2"
            read -ra COMP_WORDS <<<"$1"
            for ((i = 0; i < ${#COMP_WORDS[@]}; ++i)); do
                if [[ ${COMP_WORDS[i]} == --*= ]]; then
                    COMP_WORDS=("${COMP_WORDS[@]:0:i}" "${COMP_WORDS[i]%=}" "=" "${COMP_WORDS[@]:i+1}")
                fi
            done
            COMP_WORDS+=("$2")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            COMP_LINE=${line/ =/=}
            COMP_LINE=${COMP_LINE/= /=}
            COMP_POINT=${#COMP_LINE}
            COMPREPLY=()
            prev=${COMP_WORDS[COMP_CWORD - 1]}
            _gyrelith gyrelith "$2" "$prev"
            printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "
        ' check "$completion" "$typed" "$cur"
    )
    [ -z "$want" ] && want=" "
    [ -z "$got" ] && got=" "
    if [ "$got" != "$want" ]; then
        echo "FAIL: '$typed $cur<TAB>' offers '$got', not '$want'"
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#cases[@]} command lines complete as they should"
exit $status
