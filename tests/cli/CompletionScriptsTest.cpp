#include "CompletionScripts.h"

#include "Commands.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The scripts installed with the program are committed beside its sources, so that a build for another
// system carries them; they must be what the program prints.
TEST(CompletionScripts, AreWhatTheProgramPrints)
{
    const struct
    {
        const char* shell;
        const char* file;
    } scripts[] = {{"bash", "parvenix-cli.bash"},
                   {"zsh", "_parvenix-cli"},
                   {"fish", "parvenix-cli.fish"},
                   {"powershell", "parvenix-cli.ps1"}};
    for (const auto& script : scripts) {
        std::ifstream in(std::string(PARVENIX_COMPLETION_DIR) + "/" + script.file, std::ios::binary);
        std::ostringstream committed;
        committed << in.rdbuf();
        EXPECT_EQ(committed.str(), CompletionScript(script.shell, CommandSpecs()))
            << "cli/completion/" << script.file << " differs: make it again with `parvenix-cli completion "
            << script.shell << " > cli/completion/" << script.file << "`";
    }
    EXPECT_EQ(CompletionScript("tcsh", CommandSpecs()), "");
}

// Every option and every word a value takes is offered, in every shell.
TEST(CompletionScripts, OfferEveryCommandOptionAndWord)
{
    for (const std::string& shell : CompletionShells()) {
        const std::string script = CompletionScript(shell, CommandSpecs());
        for (const TCommandSpec& command : CommandSpecs()) {
            EXPECT_NE(script.find(command.name), std::string::npos) << shell << " " << command.name;
            for (const TOptionSpec& option : command.options) {
                // fish names long options without their dashes.
                const std::string name = shell == "fish" ? "-l " + option.name.substr(2) : option.name;
                EXPECT_NE(script.find(name), std::string::npos) << shell << " " << option.name;
                for (const std::string& word : option.words)
                    EXPECT_NE(script.find(word), std::string::npos)
                        << shell << " " << option.name << " " << word;
            }
        }
    }
}

} // namespace
