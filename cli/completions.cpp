#include "cli/completions.h"

#include "cli/commands/commands.h"

#include <stdexcept>
#include <vector>

namespace kestrane::cli {
namespace {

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

const std::vector<Flag>& TopFlags()
{
    static const std::vector<Flag> flags{
        {"--separator", "decimal separator of the numbers shown and read", {}, true},
        {"--help", "the help", {}, false},
        {"--version", "the version", {}, false},
    };
    return flags;
}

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

// Every command of the table, then batch and completions.
std::vector<Group> Groups()
{
    std::vector<Group> groups;
    for (const Command* command : AllCommands()) {
        Group group{std::string(command->name), std::string(command->summary), {}};
        for (const Option& option : command->arguments.options)
            group.flags.push_back({option.flag, option.help, option.choices, option.set_text.empty()});
        group.flags.push_back({"--json", "values as one JSON object", {}, false});
        group.flags.push_back({"--help", "the help", {}, false});
        groups.push_back(std::move(group));
    }
    groups.push_back({"batch", "one command on every record of files or standard input", BatchFlags()});
    groups.push_back({"completions", "the completions of kestrane-calc for a shell", {{"--help", "the help", {}, false}}});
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

std::vector<std::string> CommandNames(bool with_others)
{
    std::vector<std::string> names;
    for (const Command* command : AllCommands())
        names.emplace_back(command->name);
    if (with_others) {
        names.emplace_back("batch");
        names.emplace_back("completions");
    }
    return names;
}

// Single quotes for any of the three shells: ' becomes '\'' (bash, zsh) or \' (fish).
std::string Quoted(std::string_view text, bool fish)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? (fish ? std::string("\\'") : std::string("'\\''")) : std::string(1, c);
    return quoted + "'";
}

// The shell code (bash and zsh alike) that finds the command word, and
// batch's, in `words` before the one completed.
std::string FindCommand(std::string_view words, std::string_view first, std::string_view current)
{
    return "    local command= batch_command= i\n"
           "    for ((i = " + std::string(first) + "; i < " + std::string(current) + "; i++)); do\n"
           "        case ${" + std::string(words) + "[i]} in\n"
           "            --separator|--delimiter|--jobs|--map|--set) ((i++)) ;;\n"
           "            -*) ;;\n"
           "            *) if [[ -z $command ]]; then command=${" + std::string(words) + "[i]}\n"
           "               elif [[ $command == batch && -z $batch_command ]]; then batch_command=${"
           + std::string(words) + "[i]}; fi ;;\n"
           "        esac\n"
           "    done\n";
}

std::string Bash()
{
    std::string script = "# bash completion for kestrane-calc (made by `kestrane-calc completions bash`)\n"
                         "_kestrane_calc()\n{\n"
                         "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n";
    script += FindCommand("COMP_WORDS", "1", "COMP_CWORD");
    script += "    case $command:$prev in\n";
    script += "        completions:completions) COMPREPLY=($(compgen -W 'bash zsh fish' -- \"$cur\")); return ;;\n";
    for (const Group& group : Groups()) {
        for (const Flag& flag : group.flags) {
            if (!flag.choices.empty())
                script += "        " + group.name + ":" + flag.name + ") COMPREPLY=($(compgen -W "
                          + Quoted(Words(flag.choices), false) + " -- \"$cur\")); return ;;\n";
            else if (flag.takes_text)
                script += "        " + group.name + ":" + flag.name + ") COMPREPLY=(); return ;;\n";
        }
    }
    script += "        :--separator) COMPREPLY=(); return ;;\n    esac\n";
    script += "    case $command in\n";
    script += "        '') COMPREPLY=($(compgen -W " + Quoted(Words(CommandNames(true)) + " " + FlagWords(TopFlags()), false)
              + " -- \"$cur\")) ;;\n";
    script += "        batch)\n"
              "            if [[ -z $batch_command ]]; then\n"
              "                COMPREPLY=($(compgen -W "
              + Quoted(Words(CommandNames(false)) + " " + FlagWords(BatchFlags()), false)
              + " -- \"$cur\"))\n"
              "            else\n"
              "                COMPREPLY=($(compgen -f -- \"$cur\") $(compgen -W "
              + Quoted(FlagWords(BatchFlags()), false) + " -- \"$cur\"))\n"
              "            fi ;;\n";
    for (const Group& group : Groups()) {
        if (group.name == "batch")
            continue;
        script += "        " + group.name + ") COMPREPLY=($(compgen -W " + Quoted(FlagWords(group.flags), false)
                  + " -- \"$cur\")) ;;\n";
    }
    script += "    esac\n}\ncomplete -F _kestrane_calc kestrane-calc\n";
    return script;
}

std::string Zsh()
{
    std::string script = "#compdef kestrane-calc\n"
                         "# zsh completion for kestrane-calc (made by `kestrane-calc completions zsh`)\n"
                         "_kestrane-calc() {\n"
                         "    local -a commands\n    commands=(\n";
    for (const Group& group : Groups())
        script += "        " + Quoted(group.name + ":" + group.summary, false) + "\n";
    script += "    )\n";
    script += FindCommand("words", "2", "CURRENT");
    script += "    case $command:${words[CURRENT-1]} in\n";
    script += "        completions:completions) compadd -- bash zsh fish; return ;;\n";
    for (const Group& group : Groups()) {
        for (const Flag& flag : group.flags) {
            if (!flag.choices.empty())
                script += "        " + group.name + ":" + flag.name + ") compadd -- " + Words(flag.choices)
                          + "; return ;;\n";
            else if (flag.takes_text)
                script += "        " + group.name + ":" + flag.name + ") _message " + Quoted(flag.help, false)
                          + "; return ;;\n";
        }
    }
    script += "        :--separator) _message 'decimal separator'; return ;;\n    esac\n";
    script += "    case $command in\n";
    script += "        '') _describe -t commands 'kestrane-calc command' commands; compadd -- "
              + FlagWords(TopFlags()) + " ;;\n";
    script += "        batch)\n"
              "            if [[ -z $batch_command ]]; then\n"
              "                compadd -- " + Words(CommandNames(false)) + " " + FlagWords(BatchFlags()) + "\n"
              "            else\n"
              "                _files; compadd -- " + FlagWords(BatchFlags()) + "\n"
              "            fi ;;\n";
    for (const Group& group : Groups()) {
        if (group.name != "batch")
            script += "        " + group.name + ") compadd -- " + FlagWords(group.flags) + " ;;\n";
    }
    script += "    esac\n}\n";
    script += "if [[ $zsh_eval_context[-1] == loadautofunc ]]; then\n"
              "    _kestrane-calc \"$@\"\nelse\n    compdef _kestrane-calc kestrane-calc\nfi\n";
    return script;
}

std::string Fish()
{
    std::string script = "# fish completion for kestrane-calc (made by `kestrane-calc completions fish`)\n"
                         "complete -c kestrane-calc -f\n";
    const std::string all = Words(CommandNames(true));
    for (const Flag& flag : TopFlags()) {
        script += "complete -c kestrane-calc -n __fish_use_subcommand -l " + flag.name.substr(2)
                  + (flag.takes_text ? " -x" : "") + " -d " + Quoted(flag.help, true) + "\n";
    }
    for (const Group& group : Groups()) {
        script += "complete -c kestrane-calc -n __fish_use_subcommand -a " + group.name + " -d "
                  + Quoted(group.summary, true) + "\n";
        const std::string seen = "'__fish_seen_subcommand_from " + group.name + "'";
        for (const Flag& flag : group.flags) {
            script += "complete -c kestrane-calc -n " + seen + " -l " + flag.name.substr(2);
            if (!flag.choices.empty())
                script += " -x -a " + Quoted(Words(flag.choices), true);
            else if (flag.takes_text)
                script += " -x";
            script += " -d " + Quoted(flag.help, true) + "\n";
        }
    }
    const std::string commands = Words(CommandNames(false));
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from completions' -a 'bash zsh fish'\n";
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from batch; and not __fish_seen_subcommand_from "
              + commands + "' -a " + Quoted(commands, true) + "\n";
    script += "complete -c kestrane-calc -n '__fish_seen_subcommand_from batch; and __fish_seen_subcommand_from "
              + commands + "' -F\n";
    return script;
}

} // namespace

std::string Completions(std::string_view shell)
{
    if (shell == "bash")
        return Bash();
    if (shell == "zsh")
        return Zsh();
    if (shell == "fish")
        return Fish();
    throw std::invalid_argument("no completions for " + std::string(shell));
}

} // namespace kestrane::cli
