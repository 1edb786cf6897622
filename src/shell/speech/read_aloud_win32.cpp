/*
 * Turns a recipe into separate spoken items and passes them in order to the agent; the shown
 * recipe comes from the database's current record, header and rows.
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
    if (!shell.agent.characterActive()) {
        shell.ui.showMessage(
            "Zum Vorlesen wählen Sie bitte unter „Datei › Einstellen…“ "
            "einen Agenten aus.",
            MessageKind::information);
        return;
    }
    const Database& db = shell.db;
    // The length is bounded by the buffer's size because the record may fill it without a closing
    // zero; the copy supplies the zero c_str() needs.
    const std::string text(db.recordBuffer.data(),
                           boundedLength(db.recordBuffer.data(), db.recordBuffer.size()));
    shell.agent.showCharacter();
    readRecipeAloud(shell.agent, text.c_str(), db.currentRows.data(), db.currentHeader);
}

}  // namespace topfland
