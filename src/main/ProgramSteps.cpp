/*
 * Seeds the world's random source and turns a script's state, before and after its run, into an
 * exit status, with the reason for a failure logged first as escaped text.
 */
#include "main/ProgramSteps.h"

#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughScript.h"

#include <fmt/format.h>

namespace Corvane::Quintara::Runner {

using Engine::TerminalText;

void ProgramSteps::Seed(Engine::World& world, const RunOptions& options) {
    // Without a seed the world keeps the random source it already has.
    if (options.seed)
        world.SharedRandom() = Engine::Random(*options.seed);
}

std::optional<int> ProgramSteps::CheckScript(const RunOptions& options, WalkthroughScript& script) {
    const auto error = script.Check();
    if (!error)
        return std::nullopt;
    // With line number 0 the message is logged alone, without path and line.
    Engine::Log::Error(TerminalText::Escape(
        error->lineNumber == 0
            ? error->message
            : fmt::format("{} line {}: {}", options.script.string(), error->lineNumber, error->message)));
    return CannotRun;
}

int ProgramSteps::ScriptStatus(const WalkthroughOutcome& outcome, const WalkthroughScript& script,
                               const RunOptions& options) {
    // Asked before the outcome, so a script that broke while it ran gives 2 even where the outcome
    // says passed.
    if (script.Error()) {
        Engine::Log::Error(
            TerminalText::Escape(fmt::format("{} line {}: changed while it ran: {}", options.script.string(),
                                             script.Error()->lineNumber, script.Error()->message)));
        return CannotRun;
    }
    if (!outcome.passed) {
        Engine::Log::Error(TerminalText::Escape(outcome.report));
        return ExpectationFailed;
    }
    return Passed;
}

} // namespace Corvane::Quintara::Runner
