/*
 * Builds, as one string, the completion script of kestrane-calc for bash, zsh or fish. Commands
 * and their options come from the command tables, gathered into groups of flags, so a command
 * added to a table is completed with no change here; the words model, ledger, batch and
 * completions and their flags are written out by hand. Bash and zsh share the code that finds the
 * command on the line and the case statements that act on it, each passing in its own way to offer
 * words. Fish instead gets separate complete lines, most with a condition on the words already
 * typed.
 */
#include "cli/completions.h"

#include "cli/commands/commands.h"

#include <stdexcept>
#include <vector>

namespace kestrane::cli {
namespace {

// Choices are tested before takes_text: an option with choices is completed with them, one that
// takes any text gets no words offered, and after one that takes none completion goes on as usual.
struct Flag {
    std::string name;
    std::string help;
    std::vector<std::string> choices; // the texts it takes; none for any text
    bool takes_text = true;
};

struct Group {
    std::string name; // "" for the words before a command
    std::string summary;
    std::vector<Flag> flags;
};

// Only --separator takes a text here. It is named again in FindCommand and in Cases, and another
// such option would have to be added to both.
const std::vector<Flag>& TopFlags()
{
    static const std::vector<Flag> flags{
        {"--separator", "decimal separator of the numbers shown and read", {}, true},
        {"--help", "the help", {}, false},
        {"--version", "the version", {}, false},
    };
    return flags;
}

// The options that take a text are also listed by hand in FindCommand; one left out there would
// have its text mistaken for the command that batch runs.
const std::vector<Flag>& BatchFlags()
{
    static const std::vector<Flag> flags{
        {"--csv", "CSV in, CSV out", {}, false},
        {"--delimiter", "the CSV field delimiter", {}, true},
        {"--values", "values for machines: numbers as numbers", {}, false},
        {"--jobs", "the threads that work the records", {}, true},
        {"--map", "fields from the sheet's own columns: FIELD=COLUMN,...", {}, true},
        {"--set", "a field's text for every row: FIELD=VALUE", {}, true},
        {"--help", "the help", {}, false},
    };
    return flags;
}

Group CommandGroup(const Command& command)
{
    Group group{std::string(command.name), std::string(command.summary), {}};
    // An option with a set_text stands for that fixed text and takes none from the user: settle's
    // --handicap sets "yes" and gets takes_text false, while --stake gets true.
    for (const Option& option : command.arguments.options)
        group.flags.push_back({option.flag, option.help, option.choices, option.set_text.empty()});
    group.flags.push_back({"--json", "values as one JSON object", {}, false});
    group.flags.push_back({"--help", "the help", {}, false});
    return group;
}

// Every command of the table, then the other words that start a command line.
std::vector<Group> Groups()
{
    std::vector<Group> groups;
    for (const Command* command : AllCommands())
        groups.push_back(CommandGroup(*command));
    groups.push_back({"model", "the football match model", {{"--help", "the help", {}, false}}});
    groups.push_back({"ledger", "the bet ledger", {{"--help", "the help", {}, false}}});
    groups.push_back({"batch", "one command on every record of files or standard input", BatchFlags()});
    groups.push_back({"completions", "the completions of kestrane-calc for a shell", {{"--help", "the help", {}, false}}});
    return groups;
}

// The match model's commands, the words after "model".
std::vector<Group> ModelGroups()
{
    std::vector<Group> groups;
    for (const Command* command : ModelCommands())
        groups.push_back(CommandGroup(*command));
    return groups;
}

std::string Words(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

std::string FlagWords(const std::vector<Flag>& flags)
{
    std::vector<std::string> names;
    for (const Flag& flag : flags)
        names.push_back(flag.name);
    return Words(names);
}

// The commands batch runs, or (with_others) every first word.
std::vector<std::string> CommandNames(bool with_others)
{
    std::vector<std::string> names;
    if (with_others) {
        for (const Group& group : Groups())
            names.push_back(group.name);
        return names;
    }
    for (const Command* command : AllCommands())
        names.emplace_back(command->name);
    // Batch is offered these model commands by their bare names, with no word model before them.
    for (const Command* command : ModelBatchCommands())
        names.emplace_back(command->name);
    return names;
}

std::vector<std::string> ModelNames()
{
    std::vector<std::string> names;
    for (const Group& group : ModelGroups())
        names.push_back(group.name);
    return names;
}

// Single quotes for any of the three shells: ' becomes '\'' (bash, zsh) or \' (fish).
std::string Quoted(std::string_view text, bool fish)
{
    std::string quoted = "'";
    // The bash and zsh form closes the quotes, adds an escaped quote and opens them again:
    // bookmaker's becomes 'bookmaker'\''s'. In fish a backslash escapes the quote inside the
    // quotes: 'bookmaker\'s'.
    for (const char c : text)
        quoted += c == '\'' ? (fish ? std::string("\\'") : std::string("'\\''")) : std::string(1, c);
    return quoted + "'";
}

// The shell code (bash and zsh alike) that finds the command word and the
// word after batch or model in `words` before the one completed, and the
// key of the options' texts: the model command where there is one.
std::string FindCommand(std::string_view words, std::string_view first, std::string_view current)
{
    const std::string w(words);
    // An option that takes a text skips the word after it, so in "--separator , batch --jobs 4
    // rule4" the command is batch and sub is rule4, not the comma or the 4. Options of single
    // commands need no entry: by then the command, and sub after model, are set and later words
    // are ignored. The key stays batch for batch, whose own options are being completed, but
    // becomes the second word for model.
    return "    local command= sub= i\n"
           "    for ((i = " + std::string(first) + "; i < " + std::string(current) + "; i++)); do\n"
           "        case ${" + w + "[i]} in\n"
           "            --separator|--delimiter|--jobs|--map|--set) ((i++)) ;;\n"
           "            -*) ;;\n"
           "            *) if [[ -z $command ]]; then command=${" + w + "[i]}\n"
           "               elif [[ ($command == batch || $command == model) && -z $sub ]]; then sub=${" + w
           + "[i]}; fi ;;\n"
           "        esac\n"
           "    done\n"
           "    local key=$command\n"
           "    [[ $command == model && -n $sub ]] && key=$sub\n";
}

// Every group whose options may take texts: the commands and the model's.
std::vector<Group> OptionGroups()
{
    std::vector<Group> groups = Groups();
    // The list is a temporary that lives until the loop ends, so its groups can be moved out. Keys
    // are bare names: a model command named like a top-level one would share its cases, and the
    // shell takes the first that matches.
    for (Group& group : ModelGroups())
        groups.push_back(std::move(group));
    return groups;
}

// `complete` of one shell: the words given in `words`, the code that offers them.
using Offer = std::string (*)(const std::string& words);

std::string BashOffer(const std::string& words)
{
    // compgen splits the one quoted argument into words and keeps those that start with the text
    // typed. The -- lets that text begin with a dash.
    return "COMPREPLY=($(compgen -W " + Quoted(words, false) + " -- \"$cur\"))";
}

std::string ZshOffer(const std::string& words)
{
    // The words stand unquoted as separate arguments, so they must hold no characters special to
    // the shell; zsh itself matches them against the text typed.
    return "compadd -- " + words;
}

// The same, with the file names besides.
std::string BashOfferWithFiles(const std::string& words)
{
    return "COMPREPLY=($(compgen -f -- \"$cur\") $(compgen -W " + Quoted(words, false) + " -- \"$cur\"))";
}

std::string ZshOfferWithFiles(const std::string& words)
{
    return "_files; compadd -- " + words;
}

// The part both shells share: the texts of an option, then the words of each command.
std::string Cases(Offer offer, Offer offer_with_files, const std::string& no_text, const std::string& top)
{
    // The first case statement looks at the word before the cursor and returns when that word
    // wants a text of its own. Only when none matches does the second one offer the words of the
    // command.
    std::string script = "    case $key:$prev in\n";
    script += "        completions:completions) " + offer("bash zsh fish") + "; return ;;\n";
    for (const Group& group : OptionGroups()) {
        // For settle this writes a case "settle:--round" offering down and nearest, and a case
        // "settle:--stake" with no_text; --handicap gets none, as it takes no text.
        for (const Flag& flag : group.flags) {
            if (!flag.choices.empty())
                script += "        " + group.name + ":" + flag.name + ") " + offer(Words(flag.choices)) + "; return ;;\n";
            else if (flag.takes_text)
                script += "        " + group.name + ":" + flag.name + ") " + no_text + "; return ;;\n";
        }
    }
    // The key is empty as long as no command has been typed, hence the label that starts with a
    // colon.
    script += "        :--separator) " + no_text + "; return ;;\n    esac\n";
    script += "    case $command in\n";
    script += "        '') " + top + " ;;\n";
    // Until batch has its command, the commands and batch's options are offered; after it, file
    // names and the options.
    script += "        batch)\n"
              "            if [[ -z $sub ]]; then " + offer(Words(CommandNames(false)) + " " + FlagWords(BatchFlags()))
              + "\n            else " + offer_with_files(FlagWords(BatchFlags())) + "\n            fi ;;\n";
    script += "        model)\n            case $sub in\n                '') " + offer(Words(ModelNames())) + " ;;\n";
    for (const Group& group : ModelGroups())
        script += "                " + group.name + ") " + offer(FlagWords(group.flags)) + " ;;\n";
    script += "            esac ;;\n";
    for (const Group& group : Groups()) {
        // These two have their own cases above, which depend on the second word.
        if (group.name != "batch" && group.name != "model")
            script += "        " + group.name + ") " + offer(FlagWords(group.flags)) + " ;;\n";
    }
    script += "    esac\n";
    return script;
}

std::string Bash()
{
    std::string script = "# bash completion for kestrane-calc (made by `kestrane-calc completions bash`)\n"
                         "_kestrane_calc()\n{\n"
                         "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n";
    // COMP_WORDS counts from 0 and its first entry is the program's name, so the search starts at
    // 1.
    script += FindCommand("COMP_WORDS", "1", "COMP_CWORD");
    script += Cases(BashOffer, BashOfferWithFiles, "COMPREPLY=()",
                    BashOffer(Words(CommandNames(true)) + " " + FlagWords(TopFlags())));
    script += "}\ncomplete -F _kestrane_calc kestrane-calc\n";
    return script;
}

std::string Zsh()
{
    // The #compdef tag must stay the first line: zsh's compinit reads it there to tie the file to
    // the command.
    std::string script = "#compdef kestrane-calc\n"
                         "# zsh completion for kestrane-calc (made by `kestrane-calc completions zsh`)\n"
                         "_kestrane-calc() {\n"
                         "    local -a commands\n    commands=(\n";
    // _describe splits each entry at its first colon into word and description, so a later colon,
    // as in the summary of rule4, does no harm.
    for (const Group& group : Groups())
        script += "        " + Quoted(group.name + ":" + group.summary, false) + "\n";
    script += "    )\n    local prev=${words[CURRENT-1]}\n";
    // The words array of zsh counts from 1, so the program's name is words[1] and the search
    // starts at 2.
    script += FindCommand("words", "2", "CURRENT");
    script += Cases(ZshOffer, ZshOfferWithFiles, "_message 'a text'",
                    "_describe -t commands 'kestrane-calc command' commands; compadd -- " + FlagWords(TopFlags()));
    script += "}\n";
    // Autoloaded from fpath, the file is run as the function's first call, so it must pass that
    // call on to the function just defined. Sourced directly, it only registers the function.
    script += "if [[ $zsh_eval_context[-1] == loadautofunc ]]; then\n"
              "    _kestrane-calc \"$@\"\nelse\n    compdef _kestrane-calc kestrane-calc\nfi\n";
    return script;
}

// Writes one complete line per flag, active while the condition holds. The -l option wants the
// name without dashes, so substr(2) relies on every flag starting with "--". With -x the flag
// needs a text and file names are not offered: --round gives "-l round -x -a 'down nearest'".
std::string FishFlags(const Group& group, const std::string& condition)
{
    std::string script;
    for (const Flag& flag : group.flags) {
        script += "complete -c kestrane-calc -n " + Quoted(condition, true) + " -l " + flag.name.substr(2);
        if (!flag.choices.empty())
            script += " -x -a " + Quoted(Words(flag.choices), true);
        else if (flag.takes_text)
            script += " -x";
        script += " -d " + Quoted(flag.help, true) + "\n";
    }
    return script;
}

std::string Fish()
{
    // The bare -f turns file names off for the whole program; the last line, with -F, turns them
    // on again for batch.
    std::string script = "# fish completion for kestrane-calc (made by `kestrane-calc completions fish`)\n"
                         "complete -c kestrane-calc -f\n";
    for (const Flag& flag : TopFlags()) {
        script += "complete -c kestrane-calc -n __fish_use_subcommand -l " + flag.name.substr(2)
                  + (flag.takes_text ? " -x" : "") + " -d " + Quoted(flag.help, true) + "\n";
    }
    for (const Group& group : Groups()) {
        script += "complete -c kestrane-calc -n __fish_use_subcommand -a " + group.name + " -d "
                  + Quoted(group.summary, true) + "\n";
        script += FishFlags(group, "__fish_seen_subcommand_from " + group.name);
    }
    const std::string models = Words(ModelNames());
    // Offers the model's commands only until one of them has been typed.
    script += "complete -c kestrane-calc -n " + Quoted("__fish_seen_subcommand_from model; and not __fish_seen_subcommand_from " + models, true)
              + " -a " + Quoted(models, true) + "\n";
    // Both conditions are needed: the name alone could also stand after another word, such as
    // batch.
    for (const Group& group : ModelGroups())
        script += FishFlags(group, "__fish_seen_subcommand_from model; and __fish_seen_subcommand_from " + group.name);
    const std::string commands = Words(CommandNames(false));
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from completions' -a 'bash zsh fish'\n";
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from batch; and not __fish_seen_subcommand_from "
              + commands + "' -a " + Quoted(commands, true) + "\n";
    // File names come only after batch has its command, as in the bash and zsh scripts.
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from batch; and __fish_seen_subcommand_from "
              + commands + "' -F\n";
    return script;
}

} // namespace

std::string Completions(std::string_view shell)
{
    // The name must match exactly, in lower case; any other text, the empty one included, ends in
    // the exception. A shell added here also belongs in the word lists that Cases and Fish offer
    // after completions.
    if (shell == "bash")
        return Bash();
    if (shell == "zsh")
        return Zsh();
    if (shell == "fish")
        return Fish();
    throw std::invalid_argument("no completions for " + std::string(shell));
}

} // namespace kestrane::cli
