#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace rtltest {

std::vector<std::string> g_events;

PLATFORM_DESCRIBE(TFont, .Property("Name", &TFont::FontName, &TFont::FontName)
                             .Property("Height", &TFont::Height, &TFont::Height)
                             .Default(-11)
                             .Property("Shape", &TFont::Shape, &TFont::Shape)
                             .Default(shCircle))

void TFont::DefineProperties(TFiler &filer) {
    TPersistent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data", [this](const std::vector<uint8_t> &bytes) { Data = bytes; },
        [this] { return Data; }, !Data.empty());
}

PLATFORM_DESCRIBE(TSection, .Property("Caption", &TSection::Caption, &TSection::Caption)
                                .Property("Span", &TSection::Span, &TSection::Span)
                                .Property("Big", &TSection::Big, &TSection::Big))

void TSection::Assign(TPersistent *source) {
    if (auto *from = dynamic_cast<TSection *>(source))
        Caption = from->Caption;
    else
        TCollectionItem::Assign(source);
}

PLATFORM_DESCRIBE(TSections)

void TSections::Notify(TCollectionItem *item, TCollectionNotification action) {
    TCollection::Notify(item, action);
    g_events.push_back(GetEnumName(PropertyTraits<TCollectionNotification>::Info(), action) + " " +
                       static_cast<TSection *>(item)->Caption);
}

PLATFORM_DESCRIBE(TWidget, .Property("Size", &TWidget::Size, &TWidget::SetSize)
                               .Default(3)
                               .Property("Level", &TWidget::Level, &TWidget::Level)
                               .Default(uint8_t(0))
                               .Property("Enabled", &TWidget::Enabled, &TWidget::Enabled)
                               .Default(true)
                               .Property("Shape", &TWidget::Shape, &TWidget::Shape)
                               .Default(shCircle)
                               .Property("Icons", &TWidget::Icons, &TWidget::Icons)
                               .Default(TBorderIcons{biSystemMenu})
                               .Property("Frequency", &TWidget::Frequency, &TWidget::Frequency)
                               .Property("gain", &TWidget::Gain, &TWidget::Gain)
                               .Property("Stamp", &TWidget::Stamp, &TWidget::Stamp)
                               .TypeName("TDateTime")
                               .Property("Big", &TWidget::Big, &TWidget::Big)
                               .Property("Caption", &TWidget::Caption, &TWidget::Caption)
                               .Stored(&TWidget::IsCaptionStored)
                               .Property("Letter", &TWidget::Letter, &TWidget::Letter)
                               .Default(u'A')
                               .Property("Buddy", &TWidget::Buddy, &TWidget::Buddy)
                               .Property("Font", &TWidget::Font)
                               .Property("Sections", &TWidget::Sections)
                               .Property("OnClick", &TWidget::OnClick, &TWidget::OnClick))

TWidget::TWidget(TComponent *owner)
    : TComponent(owner), Font(Create<TFont>()), Sections(Create<TSections>(this)) {}

TWidget::~TWidget() {
    g_events.push_back("free " + Name());
    Free(Sections);
    Free(Font);
}

void TWidget::AfterConstruction() {
    TComponent::AfterConstruction();
    ownerLoadingAtCreation = Owner() && Owner()->ComponentState().Contains(csLoading);
}

void TWidget::DefineProperties(TFiler &filer) {
    TComponent::DefineProperties(filer);
    const auto readPairs = [this](TReader &reader) {
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            reader.ReadListBegin();
            std::string name = reader.ReadIdent();
            Pairs.emplace_back(std::move(name), reader.ReadFloat());
            reader.ReadListEnd();
        }
        reader.ReadListEnd();
    };
    const auto writePairs = [this](TWriter &writer) {
        writer.WriteListBegin();
        for (const auto &[name, value] : Pairs) {
            writer.WriteListBegin();
            writer.WriteIdent(name);
            writer.WriteFloat(value);
            writer.WriteListEnd();
        }
        writer.WriteListEnd();
    };
    filer.DefineProperty("Pairs", readPairs, writePairs, !Pairs.empty());
    filer.DefineProperty(
        "Ignored", [](TReader &reader) { reader.SkipValue(); }, nullptr, false);
}

void TWidget::GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root) {
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (root->Components(i)->GetParentComponent() == this)
            proc(root->Components(i));
    TComponent::GetChildren(proc, root);
}

void TWidget::Loaded() {
    TComponent::Loaded();
    ++loadedCalls;
    buddyAtLoaded = Buddy;
    g_events.push_back("loaded " + Name());
}

void TWidget::Notification(TComponent *component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == Buddy)
        Buddy = nullptr;
}

PLATFORM_DESCRIBE(TPanel)

void TPanel::SetParentComponent(TComponent *parent) {
    Parent = dynamic_cast<TWidget *>(parent);
}

void TPanel::ReadState(TReader &reader) {
    TWidget::ReadState(reader);
    g_events.push_back("read " + Name() + " in " + reader.Parent()->Name() + ", buddy " +
                       (Buddy ? "yes" : "no"));
}

PLATFORM_DESCRIBE(TTestForm, .Field("panel1", &TTestForm::panel1)
                                 .Field("widget2", &TTestForm::widget2)
                                 .Method("ButtonClick", &TTestForm::ButtonClick)
                                 .Method("OtherClick", &TTestForm::OtherClick)
                                 .Method("KeyPress", &TTestForm::KeyPress))

void RegisterFixtureClasses() {
    RegisterClasses({&TWidget::StaticClass(), &TPanel::StaticClass(), &TTestForm::StaticClass()});
}

} // namespace rtltest
