#pragma once

#include "story/model/array.h"
#include "story/model/sl_word.h"
#include "story/views/pick_list.h"
#include "windowing/controls/message_text.h"
#include "windowing/dialogs/dialog.h"

namespace story {

// Lets the user fill in the blanks. It works on copies, and changes the story's own records only on OK.
class AnswerEditDialog : public windowing::Dialog {
public:
    // The story must have a blank. The dialog is not valid when memory was short, which the user has been
    // told.
    explicit AnswerEditDialog(Array<SLWord>& words);

    bool isModified() const { return modified; }

    bool isValidFor(windowing::Command command) const override;
    void handleEvent(windowing::Event& event) override;

private:
    void addHeadings();
    void addList();
    bool loadList();
    void saveResponses();
    bool confirmCancel() const;
    void clearAll();
    void editResponse();
    void showPrompt();
    void followSelection();
    void centreOn(int index);
    void ensureVisible(int index);

    Array<SLWord>& storyWords;
    Array<SLWord> editWords;
    PickList* pickList = nullptr;
    windowing::MessageText* promptView = nullptr;
    int shownIndex = 0;  // the record whose prompt is showing
    bool modified = false;
};

}  // namespace story
