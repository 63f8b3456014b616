#include "engine/ui/LabelSizeGroup.h"

#include "UiFixture.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"

namespace Engine::UI {
namespace {

class LabelSizeGroupTest : public Testing::UiFixture {
 protected:
  // A row of three parts, each `partWidth` wide, sharing one size.
  void MakeRow(float partWidth) {
    RectTransform* row = Child(canvasObject, "Row", {0, 0}, {3 * partWidth, 60});
    group = row->GetGameObject()->AddComponent<LabelSizeGroup>();
    for (int i = 0; i < 3; ++i) {
      RectTransform* rt = Child(row->GetGameObject(), "Part", {static_cast<float>(i) * partWidth, 0}, {partWidth, 60});
      Label* label = rt->GetGameObject()->AddComponent<Label>();
      label->SetFontSize(30);
      label->SetWordWrapping(false);
      label->SetText(i == 0 ? "Time 00:00" : i == 1 ? "Score: 0" : "Moves: 0");
      labels.push_back(label);
      group->Add(label);
    }
  }
  LabelSizeGroup* group = nullptr;
  std::vector<Label*> labels;
};

// One part outgrowing its rectangle takes the whole row to the size at which it fits, and the row
// grows back once it fits again; the other parts never keep a size of their own.
TEST_F(LabelSizeGroupTest, ThePartsShareTheLargestSizeAtWhichEachFits) {
  MakeRow(220);
  for (Label* label : labels) { EXPECT_FLOAT_EQ(label->FontSize(), 30) << label->GetText(); }

  labels[0]->SetText("Time 01:02:05:06:07:08");
  float shared = group->SharedSize();
  EXPECT_LT(shared, 30);
  for (Label* label : labels) {
    SCOPED_TRACE(label->GetText());
    EXPECT_FLOAT_EQ(label->FontSize(), shared);
    EXPECT_LE(label->PreferredWidth(), label->GetRectTransform()->GetRect().width + 0.5f);
  }

  labels[0]->SetText("Time 00:01");
  for (Label* label : labels) { EXPECT_FLOAT_EQ(label->FontSize(), 30) << label->GetText(); }
}

TEST_F(LabelSizeGroupTest, ANarrowerRowRefitsWhenItsPartsAreResized) {
  MakeRow(220);
  for (Label* label : labels) { label->GetRectTransform()->SetSizeDelta({60, 60}); }
  EXPECT_LT(group->SharedSize(), 30);
  for (Label* label : labels) {
    SCOPED_TRACE(label->GetText());
    EXPECT_LE(label->PreferredWidth(), 60.5f) << label->FontSize();
  }
}

TEST_F(LabelSizeGroupTest, ADestroyedPartLeavesTheGroup) {
  MakeRow(220);
  GameObject::DestroyImmediate(labels[1]->GetGameObject());
  EXPECT_EQ(group->Labels().size(), 2u);
  labels[0]->SetText("Time 01:02:05:06:07:08");
  EXPECT_LT(labels[2]->FontSize(), 30);
}

}  // namespace
}  // namespace Engine::UI
