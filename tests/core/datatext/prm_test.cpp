// Parameter bodies: categories, items, value lines, merging and the writer.
#include "datatextfixture.h"

#include "core/prmsitems.h"

namespace datatext_test {
namespace {

using Pairs = core::PrmValues;

// The requires-expression picks, at compile time, SetName when the item type has it and the plain
// name field otherwise, so one helper builds items for either generation.
template <class Item>
Item MakeItem(const QString& name, const Pairs& values = {}) {
    Item item;
    if constexpr (requires { item.SetName(name); })
        item.SetName(name);
    else
        item.name = name;
    item.values = values;
    return item;
}

// Prm takes its types from the converter: the category is the mapped type of CPrms, and the item
// is the element type of a category's items.
template <class Conv>
class Prm : public DataText<Conv> {
protected:
    using Prms = typename Conv::CPrms;
    using Cate = typename Prms::mapped_type;
    using Item = typename decltype(Cate::items)::value_type;

    void StoreItems(int number, std::initializer_list<Item> items) {
        this->store.ModifyPrms([&](Prms& prms) { prms.Add({number, items}); });
    }
    Prms Stored() {
        Prms prms;
        this->store.GetPrms(prms);
        return prms;
    }
    // Names and values of a stored category, in order.
    QList<std::pair<QString, Pairs>> Items(int number) {
        QList<std::pair<QString, Pairs>> out;
        Prms prms = Stored();
        // A category that is not stored gives an empty list.
        if (const Cate* cate = prms.Find(number)) {
            for (const Item& item : cate->items)
                out.append({item.name, item.values});
        }
        return out;
    }
};

TYPED_TEST_SUITE(Prm, Generations);

TYPED_TEST(Prm, CategoriesItemsAndValueLines) {
    // Text after a quote is dropped, so a line starting with one is a comment, except "'PRM(n)"
    // (blanks allowed), which sends the items that follow to category n. Items before any such
    // line, and after "'PRM(x)", land in category 0. Several key=value pairs may share a line,
    // blanks around '=' are ignored, and "2M3=3" splits into the value 2 and the key M3.
    const QString body = Crlf({
        "\\FIRST\\ 'comment",
        "M1=1 M2 = 2M3=3",
        "' a comment line",
        "' PRM(2) ' second",
        "/EMPTY/",
        "#FULL#",
        "  R = 4 ",
        "C=5",
        "CM=6",
        "G=7",
        "'PRM(x)",
        "\\ZERO\\",
    });
    ASSERT_EQ(this->Parse(body, core::kDataFilePrm), rc::kOk);
    using Items = QList<std::pair<QString, Pairs>>;
    EXPECT_EQ(this->Items(0),
              (Items{{"\\FIRST\\", {{"M1", "1"}, {"M2", "2"}, {"M3", "3"}}}, {"\\ZERO\\", {}}}));
    EXPECT_EQ(
        this->Items(2),
        (Items{{"/EMPTY/", {}}, {"#FULL#", {{"R", "4"}, {"C", "5"}, {"CM", "6"}, {"G", "7"}}}}));
    EXPECT_EQ(this->Stored().size(), 2u);
}

TYPED_TEST(Prm, ReadingMergesIntoTheStoredCategory) {
    using Item = typename TestFixture::Item;
    // Reading into a stored category replaces the values of an item with the same name, keeps the
    // other items in place and appends new items at the end.
    this->StoreItems(1,
                     {MakeItem<Item>("\\A\\", {{"M1", "1"}}), MakeItem<Item>("/B/", {{"R", "2"}})});
    ASSERT_EQ(this->Parse(Crlf({"'PRM(1)", "\\A\\", "M1=9", "#C#", "G=3"}), core::kDataFilePrm),
              rc::kOk);
    using Items = QList<std::pair<QString, Pairs>>;
    EXPECT_EQ(this->Items(1),
              (Items{{"\\A\\", {{"M1", "9"}}}, {"/B/", {{"R", "2"}}}, {"#C#", {{"G", "3"}}}}));

    // An item named with other marks: the newer generation takes it for the
    // stored item of the same bare name, the older one adds it.
    ASSERT_EQ(this->Parse(Crlf({"'PRM(1)", "/A/", "M1=7"}), core::kDataFilePrm), rc::kOk);
    // Zan overwrites item 0 but keeps its stored marks, while Ruz2 ends up with four items.
    if (TestFixture::kZan)
        EXPECT_EQ(this->Items(1)[0], (std::pair<QString, Pairs>{"\\A\\", {{"M1", "7"}}}));
    else
        EXPECT_EQ(this->Items(1)[3], (std::pair<QString, Pairs>{"/A/", {{"M1", "7"}}}));
}

TYPED_TEST(Prm, OneCategoryAndByNameModes) {
    using Item = typename TestFixture::Item;
    this->StoreItems(4, {MakeItem<Item>("\\KEEP\\", {{"R", "1"}})});
    auto conv = this->Converter();
    const QString body = Crlf({"'PRM(9)", "\\NEW\\", "R=2"});
    // kPrmCategory ignores the "'PRM(9)" line and merges the items into category 4. kPrmByName
    // puts them in category -1, although 4 was passed.
    ASSERT_EQ(conv.ParsePrm(body, TestFixture::Convert::kPrmCategory, 4), rc::kOk);
    ASSERT_EQ(conv.ParsePrm(body, TestFixture::Convert::kPrmByName, 4), rc::kOk);
    using Items = QList<std::pair<QString, Pairs>>;
    EXPECT_EQ(this->Items(4), (Items{{"\\KEEP\\", {{"R", "1"}}}, {"\\NEW\\", {{"R", "2"}}}}));
    EXPECT_EQ(this->Items(-1), (Items{{"\\NEW\\", {{"R", "2"}}}}));
    EXPECT_FALSE(this->Stored().contains(9));
}

TYPED_TEST(Prm, MalformedLinesStopBeforeTheCategoryIsStored) {
    const bool zan = TestFixture::kZan;
    // Each case reads category 0 whole and then a bad line in category 1. Category 0 stays stored,
    // and category 1 is stored only if the line passes. LT passes on Zan alone and LG on Ruz2
    // alone. An unknown key, a key without '=', a second '=', a trailing key, a blank line and a
    // comma-joined pair fail on both.
    const struct {
        const char* line;
        bool zanFails;
        bool ruz2Fails;
    } cases[] = {
        {"X=1", true, true},     {"R1", true, true},     {"M1=1=2", true, true},
        {"M1=1 M2", true, true}, {"   ", true, true},    {"LT=1", false, true},
        {"LG=1", true, false},   {"CM=1", false, false}, {"M1=9,X=3", true, true},
    };
    for (const auto& c : cases) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        const rc::Result r = conv.ParseDataText(
            Crlf({"'PRM(0)", "\\A\\", "R=1", "'PRM(1)", "\\B\\", c.line}), core::kDataFilePrm);
        const bool fails = zan ? c.zanFails : c.ruz2Fails;
        EXPECT_EQ(r, fails ? rc::kDataConvertError : rc::kOk) << c.line;
        typename TestFixture::Prms prms;
        store.GetPrms(prms);
        EXPECT_TRUE(prms.contains(0)) << c.line;
        EXPECT_EQ(prms.contains(1), !fails) << c.line;
    }
    // Values that belong to no item; an empty text holds nothing and is read.
    EXPECT_EQ(this->Parse(Crlf({"R=1", "\\A\\"}), core::kDataFilePrm), rc::kDataConvertError);
    EXPECT_EQ(this->Parse("", core::kDataFilePrm), rc::kOk);
    EXPECT_TRUE(this->Stored().empty());
}

TYPED_TEST(Prm, WriterWritesNumberedCategoriesWithItems) {
    using Item = typename TestFixture::Item;
    // Category -1 and categories with no items are left out. Each remaining category gets its
    // "'PRM(n)" line, and each item gets its name and one line per pair in stored order, repeated
    // keys included. An item with no values writes its name alone.
    typename TestFixture::Prms prms;
    prms.Add({-1, {MakeItem<Item>("\\HIDDEN\\", {{"R", "1"}})}});
    prms.Add({0, {}});
    prms.Add(
        {3,
         {MakeItem<Item>("\\A\\", {{"R", "2"}, {"C", "3"}, {"R", "4"}}), MakeItem<Item>("/B/")}});
    QString text;
    ASSERT_EQ(this->Converter().WritePrm(&prms, text, false), rc::kOk);
    EXPECT_EQ(text, Crlf({"'PRM(3)", "\\A\\", "R=2", "C=3", "R=4", "/B/", ""}));
}

// An empty value goes out as "key=" and is read back as empty.
TYPED_TEST(Prm, EmptyValuesReadBackAsWritten) {
    using Item = typename TestFixture::Item;
    typename TestFixture::Prms prms;
    prms.Add({2, {MakeItem<Item>("\\A\\", {{"C", ""}, {"R", "1"}, {"M1", ""}})}});
    QString text;
    ASSERT_EQ(this->Converter().WritePrm(&prms, text, false), rc::kOk);
    EXPECT_EQ(text, Crlf({"'PRM(2)", "\\A\\", "C=", "R=1", "M1=", ""}));
    ASSERT_EQ(this->Parse(text, core::kDataFilePrm), rc::kOk);
    using Items = QList<std::pair<QString, Pairs>>;
    EXPECT_EQ(this->Items(2), (Items{{"\\A\\", {{"C", ""}, {"R", "1"}, {"M1", ""}}}}));
}

TYPED_TEST(Prm, WriterCompletesItemsFromTheStore) {
    using Item = typename TestFixture::Item;
    this->StoreItems(-1, {MakeItem<Item>("\\A\\", {{"X", "never"}})});
    this->StoreItems(2, {MakeItem<Item>("\\A\\", {{"R", "old"}, {"G", "stored"}, {"C", "kept"}})});
    typename TestFixture::Prms prms;
    prms.Add({5,
              {MakeItem<Item>("\\A\\", {{"R", "new"}, {"M1", "1"}, {"M1", "2"}}),
               MakeItem<Item>("\\UNKNOWN\\", {{"R", "1"}})}});
    QString text;
    ASSERT_EQ(this->Converter().WritePrm(&prms, text, true), rc::kOk);
    EXPECT_EQ(text, Crlf({"'PRM(5)", "\\A\\", "C=kept", "G=stored", "M1=2", "R=new", "\\UNKNOWN\\",
                          "R=1", ""}));
}

TYPED_TEST(Prm, ItemLookups) {
    using Item = typename TestFixture::Item;
    typename TestFixture::Prms prms;
    prms.Add({-1, {MakeItem<Item>("#HIDDEN#")}});
    prms.Add({1, {MakeItem<Item>("\\A\\", {{"R", "1"}}), MakeItem<Item>("/B/")}});
    prms.Add({2, {MakeItem<Item>("\\A\\", {{"R", "2"}})}});
    // The newer generation also finds an item by its name without marks.
    auto* bare = core::FindPrmsItemInCategories(prms, "A");
    EXPECT_EQ(bare != nullptr, TestFixture::kZan);
    auto* first = core::FindPrmsItemInCategories(prms, "\\A\\");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->values, (Pairs{{"R", "1"}}));
    EXPECT_FALSE(core::FindPrmsItemInCategories(prms, "#HIDDEN#"));

    auto& cate = prms[1];
    // SetPrmsItem replaces an item of the same name where it stands and appends one with a new
    // name.
    core::SetPrmsItem(cate, MakeItem<Item>("/B/", {{"G", "3"}}));
    core::SetPrmsItem(cate, MakeItem<Item>("/C/"));
    ASSERT_EQ(cate.items.size(), 3);
    EXPECT_EQ(cate.items[1].values, (Pairs{{"G", "3"}}));
    EXPECT_EQ(cate.items[2].name, "/C/");
}

}  // namespace
}  // namespace datatext_test
