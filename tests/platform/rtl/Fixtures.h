#pragma once

// Small described classes shared by the class-library tests: a component with properties of
// every kind, a nested persistent, a collection and a root with published fields and methods.

#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rtltest {

using namespace platform;

PLATFORM_ENUM(TShape, shCircle, shSquare, shTriangle)
PLATFORM_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize)
using TBorderIcons = TSet<TBorderIcon>;

/// Records what happens to components and items, in order.
extern std::vector<std::string> g_events;

class TFont : public TPersistent {
    PLATFORM_CLASS(TPersistent)
    std::string FontName;
    int32_t Height = -11;
    TShape Shape = shCircle;
    std::vector<uint8_t> Data; // streamed through a defined binary property
    void DefineProperties(TFiler &filer) override;
};

class TSection : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
    using TCollectionItem::TCollectionItem;
    std::string Caption;
    double Span = 0;
    int64_t Big = 0;
    void Assign(TPersistent *source) override;
};

/// A collection that logs its notifications with the item's caption seen at that moment.
class TSections : public TCollection {
    PLATFORM_CLASS(TCollection)
    explicit TSections(TPersistent *owner) : TCollection(TSection::StaticClass(), owner) {}

protected:
    void Notify(TCollectionItem *item, TCollectionNotification action) override;
};

class TWidget : public TComponent {
    PLATFORM_CLASS(TComponent)
    explicit TWidget(TComponent *owner);
    ~TWidget() override;
    void AfterConstruction() override;
    void Loaded() override;
    void DefineProperties(TFiler &filer) override;
    /// Children with this widget as parent; for the root also its components without parent.
    void GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root) override;
    void Notification(TComponent *component, TOperation operation) override;

    int32_t Size = 3;
    uint8_t Level = 0;
    bool Enabled = true;
    TShape Shape = shCircle;
    TBorderIcons Icons{biSystemMenu};
    double Frequency = 0;
    float Gain = 0;
    double Stamp = 0; // declared as TDateTime
    int64_t Big = 0;
    std::string Caption;
    char16_t Letter = u'A';
    TWidget *Buddy = nullptr;
    TFont *Font;
    TSections *Sections;
    TNotifyEvent OnClick;
    std::vector<std::pair<std::string, double>> Pairs; // a defined list of (name, float) pairs
    int loadedCalls = 0;
    bool ownerLoadingAtCreation = false;
    TWidget *buddyAtLoaded = nullptr;
    bool IsCaptionStored() const { return Caption != "skip"; }
    void SetSize(int32_t size) { Size = size; }
};

/// A widget that may be nested in another widget when a form is read.
class TPanel : public TWidget {
    PLATFORM_CLASS(TWidget)
    using TWidget::TWidget;
    TWidget *Parent = nullptr;
    bool HasParent() const override { return Parent != nullptr; }
    TComponent *GetParentComponent() const override { return Parent; }
    void SetParentComponent(TComponent *parent) override;
    void ReadState(TReader &reader) override;
};

class TTestForm : public TWidget {
    PLATFORM_CLASS(TWidget)
    using TWidget::TWidget;
    TPanel *panel1 = nullptr;
    TWidget *widget2 = nullptr;
    std::vector<TObject *> clicks;
    void ButtonClick(TObject *sender) { clicks.push_back(sender); }
    void OtherClick(TObject *) {}
    void KeyPress(TObject *, char &) {}
};

/// Registers the fixture classes for form reading.
void RegisterFixtureClasses();

} // namespace rtltest
