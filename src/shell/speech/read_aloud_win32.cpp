/*
 * Turns the shown recipe into spoken items and queues them with the agent, after checking that a
 * character is there and that no reading is under way.
 */
#include "shell/speech/read_aloud_win32.h"

#include "core/common/fixed_text.h"
#include "core/speech/spoken_recipe.h"
#include "shell/kit/shell_win32.h"

namespace topfland {

void readRecipeAloud(AgentLibrary& agent, const char* preparation, const IngredientLine* rows,
                     const RecipeHeader& header) {
    for (const std::string& item : spokenRecipeItems(header, rows, preparation))
        agent.speak(item.c_str());
}

void readShownRecipeAloud(Shell& shell) {
    AgentLibrary& agent = shell.agent;
    if (!agent.characterActive()) {
        // An agent number above 0 without a loaded library means the choice was made but can't
        // work; otherwise the user is asked to choose an agent.
        const bool libraryMissing = shell.settings.agentNumber > 0 && !agent.libraryLoaded();
        shell.ui.showMessage(libraryMissing
                                 ? "Zum Vorlesen fehlt die Bibliothek „sprech.dll“ im "
                                   "Programmordner. Bitte installieren Sie Topfland neu."
                                 : "Zum Vorlesen wählen Sie bitte unter „Datei › Einstellen…“ "
                                   "einen Agenten aus.",
                             MessageKind::information);
        return;
    }
    if (agent.reading()) {
        agent.stopSpeaking();
        return;
    }
    const Database& db = shell.db;
    // Copies only the bounded length of the buffer, so the text passed on through c_str() is sure
    // to end in a null.
    const std::string text(db.recordBuffer.data(),
                           boundedLength(db.recordBuffer.data(), db.recordBuffer.size()));
    agent.showCharacter();
    agent.beginReading();
    readRecipeAloud(agent, text.c_str(), db.currentRows.data(), db.currentHeader);
}

}  // namespace topfland
