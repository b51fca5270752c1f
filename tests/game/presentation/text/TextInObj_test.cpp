/*
 * Checks how a world label turns a string into what is shown: cut to a length, given the font of
 * the stored language, and scaled to a box that its first non-empty text defines. Most tests build
 * a label with MakeLabel, whose callback sets the fields, then write with SetTex and read back
 * text, font size or position. FontControl supplies the fonts from a scene of its own and survives
 * scene changes. The components that write into a label, the simple fitter and rich text labels
 * are covered too.
 */
#include "game/presentation/text/TextInObj.h"

#include "PresentationWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"
#include "game/presentation/buttons/Btn_Tips.h"
#include "game/presentation/text/FixSizeTex.h"
#include "game/presentation/text/FontControl.h"
#include "game/presentation/text/LayerTextMesh.h"
#include "game/presentation/text/LocalizeTextMesh.h"
#include "game/presentation/text/TextBoardSetting.h"

using game::FontControl;
using game::TextInObj;
using Fix = game::TextInObj::TypeFixSize;

namespace {

class TextInObjTest : public PresentationWorld {};

TEST_F(TextInObjTest, LongTextsAreCutByCodePointWithAnEllipsis) {
  struct Case {
    int numberMax;
    const char* text;
    const char* shown;
  };
  // The limit counts characters before the dots, so a cut text is three longer than numberMax. A
  // text exactly at the limit stays whole, and 0 or -1 turns cutting off. "ПОБЕДА" has 6 code
  // points but 12 bytes, so a byte count would wrongly cut it at 6.
  const Case cases[] = {
      {10, "ABCDEFGHIJKLMN", "ABCDEFGHIJ..."},
      {10, "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {-1, "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
      {0, "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
      {3, "ПОБЕДА", "ПОБ..."},
      {4, "Giới Thiệu", "Giới..."},
      {6, "ПОБЕДА", "ПОБЕДА"},
  };
  for (const Case& c : cases) {
    TextInObj* label = MakeLabel(0.2f, 40, [&](TextInObj& l) {
      l.numberMax = c.numberMax;
      // Fitting is off, so a changed font size could only come from the cutting.
      l.typeFixSizeTex = Fix::none;
    });
    label->SetTex(c.text);
    EXPECT_EQ(label->GetTex(), c.shown) << c.numberMax << " " << c.text;
    EXPECT_EQ(label->textThis->FontSize(), 40) << "no fit without a fitting mode";
  }
}

TEST_F(TextInObjTest, FixAnchorFillsTheBoxSetByTheFirstText) {
  // Character size 0.2: unit 0.2 * (0.2 / 400) / 0.02 = 0.005; ten characters at 40 make a box of 2.
  TextInObj* label = MakeLabel();
  label->SetTex("0123456789");
  EXPECT_NEAR(label->sizeTex, 2.0f, 1e-5f);
  EXPECT_NEAR(TextInObj::sizeFontThis1, 0.005f, 1e-7f);
  EXPECT_EQ(label->textThis->FontSize(), 40);
  label->SetTex("01234567890123456789");
  // Size is box / (unit * characters): 2 / (0.005 * 20) = 20. Five characters give 80, and two
  // would give 200, which the cap holds at 100.
  EXPECT_EQ(label->textThis->FontSize(), 20);
  label->SetTex("01234");
  EXPECT_EQ(label->textThis->FontSize(), 80);
  label->SetTex("01");
  EXPECT_EQ(label->textThis->FontSize(), 100) << "capped by maxSizeFont";
  EXPECT_NEAR(label->sizeTex, 2.0f, 1e-5f) << "the box never changes";
}

TEST_F(TextInObjTest, FixMaxOnlyShrinks) {
  TextInObj* label = MakeLabel(0.2f, 40, [](TextInObj& l) {
    l.typeFixSizeTex = Fix::fixMax;
    // Below the starting size of 40 on purpose: the cap applies only when a text is refitted, so
    // the first texts keep 40 despite it.
    l.maxSizeFont = 15;
  });
  label->SetTex("0123456789");
  label->SetTex("01234");
  EXPECT_EQ(label->textThis->FontSize(), 40) << "a shorter text keeps its size";
  label->SetTex("0123456789");
  EXPECT_EQ(label->textThis->FontSize(), 40);
  label->textThis->SetFontSize(10);
  // Forty characters at size 10 are exactly as wide as the box, and only a wider text is refitted.
  // This is the boundary of that comparison.
  label->SetTex("0123456789012345678901234567890123456789");  // w = 0.005 * 400 = 2, not wider
  EXPECT_EQ(label->textThis->FontSize(), 10);
  label->textThis->SetFontSize(40);
  // At 40 these twenty characters are 0.005 * 20 * 40 = 4 wide, twice the box, so this time the
  // label is refitted.
  label->SetTex("01234567890123456789");
  EXPECT_EQ(label->textThis->FontSize(), 15) << "shrinks to 20, capped at 15";
}

TEST_F(TextInObjTest, FitRoundsHalvesToEvenAndTakesTheLanguageCap) {
  struct Case {
    int language;
    std::vector<int> caps;
    float box;
    int size;
  };
  // With the reference size set to 8 and character size 1 the unit is exactly 1, so the new
  // size is box / characters (four characters here).
  const Case cases[] = {
      {0, {}, 90, 22},        {0, {}, 94, 24},        {0, {}, 91, 23},
      {1, {60, 1}, 360, 90},  {1, {60, 45}, 360, 45}, {0, {60, 45}, 360, 60},
      {4, {60, 45}, 360, 90}, {1, {60, 2}, 360, 2},   {0, {}, 1000000, 100},
  };
  for (const Case& c : cases) {
    Store(c.language);
    TextInObj* label = MakeLabel(1.0f, 10, [&](TextInObj& l) {
      l.lisMaxSizeFont = c.caps;
      // A box set beforehand is kept, so the first text is fitted to it instead of defining it.
      l.sizeTex = c.box;
    });
    // Set after MakeLabel, because the creation step stores the character size in this field. The
    // unit becomes 1 * (8 / 400) / 0.02 = 1.
    label->sizeTexWithFontChoosed = 8.0f;
    label->SetTex("ABCD");
    EXPECT_EQ(label->textThis->FontSize(), c.size) << "language " << c.language << " box " << c.box;
  }
}

TEST_F(TextInObjTest, AnEmptyTextSetsNoBoxAndKeepsTheSize) {
  TextInObj* label = MakeLabel();
  label->SetTex("");
  // A negative sizeTex means that no box is set yet. An empty text must leave it so, or a box
  // without width would be fixed for all later texts.
  EXPECT_LT(label->sizeTex, 0.0f);
  EXPECT_EQ(label->textThis->FontSize(), 40);
  label->SetTex("0123456789");
  EXPECT_NEAR(label->sizeTex, 2.0f, 1e-5f);
}

TEST_F(TextInObjTest, DepthCheckAndForcedPlacement) {
  // Only a label at depth 0 is pulled forward to -0.05; one placed at 0.5 stays there.
  TextInObj* atZero = MakeLabel(0.2f, 40, [](TextInObj&) {}, {1, 2, 0});
  EXPECT_FLOAT_EQ(atZero->transform->Position().z, -0.05f);
  EXPECT_FLOAT_EQ(atZero->transform->Position().x, 1.0f);
  TextInObj* elsewhere = MakeLabel(0.2f, 40, [](TextInObj&) {}, {1, 2, 0.5f});
  elsewhere->SetTex("text");
  EXPECT_FLOAT_EQ(elsewhere->transform->Position().z, 0.5f);
  TextInObj* forced = MakeLabel(0.2f, 40, [](TextInObj& l) { l.isForceZ = true; }, {1, 2, 3});
  // With isForceZ the creation step drops the given position for the local origin. The depth of
  // -0.05 follows only with the next SetTex.
  EXPECT_EQ(forced->transform->LocalPosition(), engine::Vector3(0, 0, 0));
  forced->SetTex("text");
  EXPECT_FLOAT_EQ(forced->transform->Position().z, -0.05f) << "moved at its next write";
}

TEST_F(TextInObjTest, NonEnglishLabelsAreBoldFromTheirCreation) {
  for (int language : {0, 1, 2}) {
    Store(language);
    TextInObj* label = MakeLabel();
    EXPECT_EQ(label->textThis->Bold(), language != 0) << language;
    EXPECT_FLOAT_EQ(label->sizeTexWithFontChoosed, 0.2f);
    EXPECT_FLOAT_EQ(label->sizeFontSize1(), 0.2f / 400.0f);
  }
}

TEST_F(TextInObjTest, WritingBeforeCreationRunsTheCreationStep) {
  auto* obj = engine::GameObject::Create("Later");
  // An inactive object has not run its creation step, so the write has to run it first; otherwise
  // the label would not know its text mesh or its character size.
  obj->SetActive(false);
  obj->AddComponent<engine::TextMesh>()->SetCharacterSize(0.3f);
  auto* label = obj->AddComponent<TextInObj>();
  label->SetTexGizmos("as it is, not cut");
  EXPECT_TRUE(label->isAwakeRuned);
  EXPECT_FLOAT_EQ(label->sizeTexWithFontChoosed, 0.3f);
  EXPECT_EQ(label->GetTex(), "as it is, not cut");
  EXPECT_LT(label->sizeTex, 0.0f) << "SetTexGizmos does not fit";
}

TEST_F(TextInObjTest, ALabelWithoutTextLogsOnceAndReadsEmpty) {
  int warnings = 0;
  int id = engine::Log::AddListener(
      [&](const std::string&, const std::string&, engine::LogKind k) { warnings += k == engine::LogKind::Warning; });
  auto* label = engine::GameObject::Create("Bare")->AddComponent<TextInObj>();
  label->SetTex("a");
  label->SetTex("b");
  label->SetColorText(engine::Color::Red());
  label->CheckFont();
  engine::Log::RemoveListener(id);
  // A single warning covers the creation and all four calls, so a label written often does not
  // flood the log.
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(label->GetTex(), "");
}

// FontControl in a scene of its own, as the start-up scene holds it.
class FontControlTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    // Two scenes with one FontControl each, so that loading B after A brings in a second copy.
    engine::Engine::RegisterScene("A", [] { AddFonts("FontsA"); });
    engine::Engine::RegisterScene("B", [] { AddFonts("FontsB"); });
  }
  static void AddFonts(const char* name) {
    auto* fonts = engine::GameObject::Create(name)->AddComponent<FontControl>();
    fonts->arrFontTMest = {{"DejaVuSans.ttf"}, {"DejaVuSansMono.ttf"}, {"DejaVuSerif.ttf"}};
    fonts->arrFontTPro = {"ProA", "ProB", "ProC"};
  }
};

TEST_F(FontControlTest, FontsByLanguageWithTheirFallbacks) {
  World().LoadSceneImmediately("A");
  FontControl* fonts = FontControl::instan.Get();
  ASSERT_NE(fonts, nullptr);
  struct Case {
    int language;
    const char* mesh;
    const char* pro;
  };
  // Outside the three entries the two lists differ: for language 4 the mesh font is the last entry
  // while the rich font is the first. For -1 both give the first. A name passed to GetFontTPro
  // wins in every case.
  for (const Case& c : {Case{0, "DejaVuSans.ttf", "ProA"}, Case{2, "DejaVuSerif.ttf", "ProC"},
                        Case{4, "DejaVuSerif.ttf", "ProA"}, Case{-1, "DejaVuSans.ttf", "ProA"}}) {
    Store(c.language);
    EXPECT_EQ(fonts->GetFontTMest().font, c.mesh) << c.language;
    EXPECT_EQ(fonts->GetFontTPro(""), c.pro) << c.language;
    EXPECT_EQ(fonts->GetFontTPro("Own"), "Own");
  }
  fonts->arrFontTMest.clear();
  EXPECT_EQ(fonts->GetFontTMest().font, "") << "no fonts: the label keeps its own";
}

TEST_F(FontControlTest, TheFirstCopyIsKeptAndLaterOnesRemoveThemselves) {
  World().LoadSceneImmediately("A");
  FontControl* first = FontControl::instan.Get();
  ASSERT_NE(first, nullptr);
  World().LoadSceneImmediately("B");
  // Gives the later copy a frame to remove itself.
  Frames(1);
  EXPECT_EQ(FontControl::instan.Get(), first);
  EXPECT_TRUE(first->gameObject->IsKept());
  engine::GameObject* copy = engine::Engine::Find("FontsB");
  ASSERT_NE(copy, nullptr) << "the later copy's object stays";
  EXPECT_EQ(copy->GetComponent<FontControl>(), nullptr);
}

TEST_F(FontControlTest, LabelsTakeTheLanguageFont) {
  World().LoadSceneImmediately("A");
  for (int language : {0, 1, 2}) {
    Store(language);
    TextInObj* label = MakeLabel();
    label->SetTex("ПОБЕДА");
    const std::string& path = label->textThis->FontPath();
    EXPECT_EQ(path, engine::Fonts::Resolve(FontControl::instan->arrFontTMest[static_cast<size_t>(language)].font));
    // Guards the comparison above, which would also hold if both paths were empty.
    EXPECT_FALSE(path.empty());
  }
}

TEST_F(TextInObjTest, LocalizedLabelsPreferThePackage) {
  ASSERT_TRUE(engine::Localization::LoadData(
      nlohmann::json::parse(R"({"languages": ["English"], "terms": {"Shop": {"English": "STORE"}}})")));
  // "STORE" has exactly five characters and stays whole. "Backpack" has no term, so its own text
  // is written again, this time through the cut at 5.
  for (const auto& [own, shown] : {std::pair{"Shop", "STORE"}, std::pair{"Backpack", "Backp..."}}) {
    TextInObj* label = MakeLabel(0.2f, 40, [](TextInObj& l) { l.numberMax = 5; });
    label->SetTexGizmos(own);
    auto* localize = label->gameObject->AddComponent<game::LocalizeTextMesh>();
    localize->txt = label;
    // txt is assigned after AddComponent, so the localizing has to wait for the frame.
    Frames(1);
    EXPECT_EQ(label->GetTex(), shown);
  }
}

TEST_F(TextInObjTest, CompanionsLiftTheLayerAndFillFixedLabels) {
  TextInObj* label = MakeLabel();
  label->gameObject->AddComponent<game::LayerTextMesh>()->SortLayer = 5;
  auto* tips = engine::GameObject::Create("Tips")->AddComponent<game::Btn_Tips>();
  tips->texBtn = label;
  Frames(1);
  EXPECT_EQ(label->textThis->SortingOrder(), 7);
  EXPECT_EQ(label->GetTex(), "Tips");

  auto* boardObj = engine::GameObject::Create("Board");
  // Inactive until texMail is set, because the board writes its labels when it is enabled.
  boardObj->SetActive(false);
  auto* board = boardObj->AddComponent<game::TextBoardSetting>();
  board->texMail = label;
  Store(2);
  boardObj->SetActive(true);
  EXPECT_EQ(label->GetTex(), "Mail");
  label->SetTex("x");
  boardObj->SetActive(false);
  boardObj->SetActive(true);
  EXPECT_EQ(label->GetTex(), "Mail") << "written again at each enabling";
}

TEST_F(TextInObjTest, TheSimpleFitterShrinksToItsBox) {
  auto* obj = engine::GameObject::Create("Plain");
  auto* mesh = obj->AddComponent<engine::TextMesh>();
  auto* fit = obj->AddComponent<game::FixSizeTex>();
  mesh->SetFontSize(40);
  mesh->SetText("0123456789");
  fit->FixSize(*mesh);
  // The first call only takes the box: ten characters at size 40 give the factor 400. Twenty
  // characters then need half the size, and the empty text leaves the size alone, as it has no
  // width to divide by.
  EXPECT_FLOAT_EQ(fit->sizeTex, 0.0011149f * 400);
  mesh->SetText("01234567890123456789");
  fit->FixSize(*mesh);
  EXPECT_EQ(mesh->FontSize(), 20);
  mesh->SetText("");
  fit->FixSize(*mesh);
  EXPECT_EQ(mesh->FontSize(), 20);
}

}  // namespace

TEST_F(FontControlTest, RichTextLabelsTakeTheRichFontAndAreNotFitted) {
  World().LoadSceneImmediately("A");
  FontControl* fonts = FontControl::instan.Get();
  ASSERT_NE(fonts, nullptr);
  fonts->arrFontTPro = {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf"};
  auto ends = [](const std::string& path, const std::string& file) {
    // The length is compared first, because the unsigned subtraction would wrap for a path shorter
    // than the file name.
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
  };
  auto makeRich = [](const std::string& own, bool withMesh) {
    auto* obj = engine::GameObject::Create("RichLabel");
    obj->SetActive(false);
    // A depth other than 0 keeps the label from being moved forward.
    obj->transform->SetLocalPosition({0, 0, 1});
    if (withMesh) obj->AddComponent<engine::TextMesh>()->SetFontSize(40);
    auto* rich = obj->AddComponent<engine::RichText>();
    rich->SetFontSize(40);
    auto* label = obj->AddComponent<TextInObj>();
    label->numberMax = 3;
    label->fontTexPro = own;
    obj->SetActive(true);
    return label;
  };

  Store(2);
  TextInObj* label = makeRich("", false);
  EXPECT_FALSE(label->textThis);
  ASSERT_TRUE(label->textPro);
  label->SetTex("ПОБЕДА");
  EXPECT_EQ(label->GetTex(), "ПОБ...");
  EXPECT_TRUE(ends(label->textPro->FontPath(), "DejaVuSerif.ttf")) << label->textPro->FontPath();
  EXPECT_EQ(label->textPro->FontSize(), 40) << "rich text is not fitted";
  // Called through TextMesh because, looked up in the class RichText, that name means the class
  // itself and not the method.
  EXPECT_TRUE(static_cast<engine::TextMesh*>(label->textPro.Get())->RichText()) << "markup is on";
  label->SetColorText(engine::Color::Red());
  EXPECT_EQ(label->textPro->GetColor().r, 1.0f);

  // The stored language is still 2, whose font is DejaVuSerif.ttf, so this shows that the label's
  // own font wins.
  TextInObj* own = makeRich("DejaVuSansMono.ttf", false);
  own->SetTex("Hi");
  EXPECT_TRUE(ends(own->textPro->FontPath(), "DejaVuSansMono.ttf")) << "the label's own font in every language";

  TextInObj* both = makeRich("", true);
  both->SetTex("Hey");
  ASSERT_TRUE(both->textThis);
  EXPECT_EQ(both->textThis->Text(), "Hey");
  EXPECT_EQ(both->textPro->Text(), "") << "a mesh text takes precedence";
}
