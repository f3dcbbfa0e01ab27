// The start-up notice queue with one notice hidden for good, the grade badge's texts and picture,
// and a difficulty card's information lines.
#include <gtest/gtest.h>

#include "core/save/save_manager.h"
#include "engine/core/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/notices/notice_manager_ui.h"
#include "ui/tenlevels/difficulty_element_ui.h"
#include "ui/tenlevels/grade_bg_setup.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using GameManager::SaveManager::SaveManager;
using GameManager::TenLevelsManager::EGrade;
using NewUIManager::NoticeManagerUI;

// Covers three separate pieces of content: a queue that shows notices one at a time and remembers
// the dismissed ones in the save data, a badge filled from a score, and a card's joined text
// lines. Each test builds its component by hand, assigns the references it needs, calls it
// directly and reads back the resulting text, sprite or colour. Only the queue depends on a frame
// step, for its start hook and for old content to go away.
class NoticeQueueTest : public UiContentTest {
 protected:
  // Notices "a", "b" and "c", each with a content template of its own name and colour.
  NoticeManagerUI& MakeNotices() {
    engine::GameObject& go = engine::CreateGameObject("Notices");
    auto& notices = go.AddComponent<NoticeManagerUI>();
    engine::GameObject& root = engine::CreateGameObject("Dialog");
    root.transform().SetParent(&go.transform(), false);
    notices.root = &root;
    engine::GameObject& holder = engine::CreateGameObject("Content");
    holder.transform().SetParent(&root.transform(), false);
    notices.contentHolder = &holder.transform();
    notices.headImage = &engine::CreateGameObject("Head").AddComponent<engine::ui::Image>();
    const engine::Color colours[] = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    int i = 0;
    for (const char* id : {"a", "b", "c"}) {
      NoticeManagerUI::NoticeData notice;
      notice.noticeId = id;
      notice.noticeColor = colours[i++];
      // The template carries the notice's id as its name, so the shown copy is called "a(Clone)"
      // and a test can tell which notice is up.
      notice.contentPrefab = &world().CreateTemplate(id);
      notices.noticesList.push_back(notice);
    }
    return notices;
  }
  static std::string Shown(const NoticeManagerUI& notices) {
    // Visibility is checked first because content can outlast the dialog's hiding; "nothing" would
    // mean an open dialog without content.
    if (!notices.IsVisible()) return "hidden";
    const engine::GameObject* content = notices.currentContent.get();
    return content != nullptr ? content->name() : "nothing";
  }
};

TEST_F(NoticeQueueTest, TheStartUpPassSkipsANoticeHiddenForGoodAndTheForcedPassShowsThemAll) {
  // Saved before the start hook runs, as that pass reads the flag. The key is "Notice_DontShow_"
  // followed by the notice's id.
  ASSERT_TRUE(SaveManager::Save("Notice_DontShow_b", true));
  NoticeManagerUI& notices = MakeNotices();
  Step();  // the start hook
  EXPECT_EQ(Shown(notices), "a(Clone)");
  EXPECT_EQ(notices.headImage->color(), engine::Color::red());
  // Confirming moves on to the next notice in the pass: from a straight to c, because b is
  // flagged.
  notices.OnOkClicked();
  EXPECT_EQ(Shown(notices), "c(Clone)");
  EXPECT_EQ(notices.headImage->color(), engine::Color::blue());
  notices.OnOkClicked();
  EXPECT_EQ(Shown(notices), "hidden");

  // The notices button: all three, in order; don't-show-again on the first hides it for later.
  notices.ShowAllNoticesForced();
  EXPECT_EQ(Shown(notices), "a(Clone)");
  // Stores the flag and also advances. Notice b comes up although its own flag is set, since the
  // forced pass ignores flags.
  notices.OnDontShowAgainClicked();
  EXPECT_EQ(Shown(notices), "b(Clone)");
  // The fallback is false, so true can only come from the stored value.
  EXPECT_TRUE(SaveManager::Load("Notice_DontShow_a", false));
  // The first confirmation goes from b to c, the second finds the queue empty and hides the
  // dialog.
  notices.OnOkClicked();
  notices.OnOkClicked();
  EXPECT_EQ(Shown(notices), "hidden");
  Step();  // one content at a time: the ones shown before are gone
  // The count is 1 and not 0 because the content of c stays under the holder after the dialog
  // hides.
  EXPECT_EQ(notices.contentHolder->childCount(), 1);
  // With a and b both flagged by now, c is the first notice still pending.
  notices.TryShowPendingNotices();
  EXPECT_EQ(Shown(notices), "c(Clone)");

  notices.ResetAllNotices();
  // The fallback is true here, so false proves that the reset left a stored false for each id,
  // even for c, which was never hidden.
  for (const char* id : {"a", "b", "c"}) EXPECT_FALSE(SaveManager::Load(std::string("Notice_DontShow_") + id, true)) << id;
}

class GradeBadgeTest : public UiContentTest {};

TEST_F(GradeBadgeTest, TheBadgeShowsTheGradeTheScoreAndTheGradesPictureOrNone) {
  NewUIManager::GradeBgData pictures;
  const auto aPicture = engine::ui::Sprite::Create("A", "ui/textures/white.png", {0, 0, 4, 4});
  pictures.bgDataList.push_back({aPicture.get(), EGrade::A});
  // Must end like B, which has no entry at all: no sprite and one logged message.
  pictures.bgDataList.push_back({nullptr, EGrade::C});  // an entry without its picture
  NewUIManager::GradeBgSetup badge;
  badge.gradeTmp = &CreateComponent<engine::ui::Label>("Grade");
  badge.scoreTmp = &CreateComponent<engine::ui::Label>("Score");
  badge.bgImage = &CreateComponent<engine::ui::Image>("Picture");
  badge.gradeBgData = &pictures;
  struct Case {
    EGrade grade;
    float score;
    const char* customScore;
    const char* letter;
    const char* scoreText;
    bool picture;
  };
  // The score text keeps at most two decimals and no trailing zeros: 99.126 gives "99.13", 97.5
  // stays "97.5" and 100 has no point. A custom text such as "+95" replaces the number. One badge
  // serves all cases, so B, coming after the A cases, also proves that an old picture is cleared.
  for (const Case& c : {Case{EGrade::A, 97.5f, "", "A", "97.5", true}, Case{EGrade::A, 100.0f, "", "A", "100", true},
                        Case{EGrade::A, 99.126f, "", "A", "99.13", true}, Case{EGrade::A, 95.0f, "+95", "A", "+95", true},
                        Case{EGrade::B, 90.0f, "", "B", "90", false}, Case{EGrade::C, 86.0f, "", "C", "86", false}}) {
    SCOPED_TRACE(c.scoreText);
    // Emptied for each case, so the count below sees only this call's message.
    log().Clear();
    GameManager::TenLevelsManager::ScoreData score;
    score.m_GradeEnum = c.grade;
    score.m_Score = c.score;
    badge.Setup(score, c.customScore);
    EXPECT_EQ(badge.gradeTmp->text(), c.letter);
    EXPECT_EQ(badge.scoreTmp->text(), c.scoreText);
    EXPECT_EQ(badge.bgImage->sprite(), c.picture ? aPicture.get() : nullptr);
    const std::string missing = std::string("Background para grade '") + c.letter + "' não encontrado.";
    EXPECT_EQ(log().Count(missing), c.picture ? 0 : 1);
  }
}

class DifficultyCardTest : public UiContentTest {};

TEST_F(DifficultyCardTest, TheInformationLinesLeaveOutBlankOnesAndEndWithoutABreak) {
  // The expected lines are the English texts, so the locale is set before any entry is resolved.
  SetLocale("en");
  auto& card = CreateComponent<NewUIManager::DifficultyElementUI>("Card");
  card.description = &CreateComponent<engine::ui::Label>("Description");
  const auto line = [](const char* entry) {
    NewUIManager::AdditionalInfoData info;
    // An empty entry name leaves the text without a reference, which is what makes a line blank.
    if (*entry != '\0') info.additionalInfo.SetReference("Menu", entry);
    return info;
  };
  // Blanks at the start and in the middle: four entries give two lines with a single break between
  // them.
  card.SetupAdditionalInfo({line(""), line("easyInfoChair"), line(""), line("easyInfoUnlock")});
  EXPECT_EQ(card.description->text(), "More grip: the chair stays upright\nGrade D or better opens the next level");
  // A shorter list on the same card must replace the earlier text, not add to it.
  card.SetupAdditionalInfo({line(""), line("easyInfoChair")});
  EXPECT_EQ(card.description->text(), "More grip: the chair stays upright");
  // An empty list clears the label instead of leaving the last text up.
  card.SetupAdditionalInfo({});
  EXPECT_EQ(card.description->text(), "");
}

}  // namespace
}  // namespace ui_screens_test
