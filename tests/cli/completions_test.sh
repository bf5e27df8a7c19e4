#!/usr/bin/env bash
# The completions the package installs load in bash, zsh and fish, and each
# completes a command, an option's texts and batch's command from its first letters.
#   completions_test.sh COMPLETIONS_DIR
set -euo pipefail
dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# bash, through bash-completion as an interactive shell has it.
bash_complete() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion 2>/dev/null || true
    source "$0"
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _kestrane_calc
    printf "%s\n" "${COMPREPLY[@]}"' "$dir/bash/kestrane-calc" "$@"
}
bash -n "$dir/bash/kestrane-calc" || fail "bash cannot read its completions"
[ "$(bash_complete kestrane-calc conv)" = convert ] || fail "bash: conv -> $(bash_complete kestrane-calc conv)"
[ "$(bash_complete kestrane-calc lay --kind s | sort | tr '\n' ' ')" = "snr sr " ] \
  || fail "bash: lay --kind s -> $(bash_complete kestrane-calc lay --kind s)"
[ "$(bash_complete kestrane-calc batch --csv fa)" = fair ] || fail "bash: batch --csv fa -> $(bash_complete kestrane-calc batch --csv fa)"
bash_complete kestrane-calc fair --m | grep -qx -- --method || fail "bash: fair --m lacks --method"
[ "$(bash_complete kestrane-calc model from)" = from-odds ] || fail "bash: model from -> $(bash_complete kestrane-calc model from)"
bash_complete kestrane-calc le | grep -qx ledger || fail "bash: le lacks ledger"
echo "bash completes"

# zsh: the file loads as an autoloaded completion function and is bound to the command.
zsh -n "$dir/zsh/_kestrane-calc" || fail "zsh cannot read its completions"
bound=$(zsh -f -c 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D; print -r -- $_comps[kestrane-calc]' zsh "$dir/zsh")
[ "$bound" = _kestrane-calc ] || fail "zsh binds kestrane-calc to '$bound'"
echo "zsh loads them"

# fish: its own completion engine, on the file as installed.
fish_complete() { fish --no-config -c "source '$dir/fish/kestrane-calc.fish'; complete -C '$1'" | cut -f1; }
fish --no-execute "$dir/fish/kestrane-calc.fish" || fail "fish cannot read its completions"
fish_complete 'kestrane-calc conv' | grep -qx convert || fail "fish: conv -> $(fish_complete 'kestrane-calc conv')"
[ "$(fish_complete 'kestrane-calc lay --kind s' | sort | tr '\n' ' ')" = "snr sr " ] \
  || fail "fish: lay --kind s -> $(fish_complete 'kestrane-calc lay --kind s')"
fish_complete 'kestrane-calc batch fa' | grep -qx fair || fail "fish: batch fa -> $(fish_complete 'kestrane-calc batch fa')"
fish_complete 'kestrane-calc model from' | grep -qx from-odds || fail "fish: model from -> $(fish_complete 'kestrane-calc model from')"
echo "fish completes"
