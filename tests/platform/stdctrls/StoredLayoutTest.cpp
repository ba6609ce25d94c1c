#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Strings.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "tests/platform/controls/ControlFixture.h"

namespace controltest {
namespace {

// A form whose controls come from its stored layout, as the program's windows do.
class TStdLayoutForm : public TForm {
    PLATFORM_CLASS(TForm)
    using TForm::TForm;
};

const char kLayout[] = R"(object StdLayoutForm: TStdLayoutForm
  Left = 0
  Top = 0
  Width = 330
  Height = 252
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object edtFreq: TEdit
    Left = 8
    Top = 8
    Width = 185
    Height = 47
    Alignment = taCenter
    BevelKind = bkSoft
    BevelWidth = 2
    Color = 13041662
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -32
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    TabOrder = 0
    Text = '528.00'
  end
  object btnStart: TButton
    Left = 8
    Top = 64
    Width = 80
    Height = 35
    Caption = 'Start'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -15
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 1
  end
  object lblProd: TLabel
    Left = 8
    Top = 110
    Width = 102
    Height = 18
    Alignment = taCenter
    Caption = 'More Products'
  end
  object Image1: TImage
    Left = 200
    Top = 8
    Width = 100
    Height = 100
    Stretch = True
  end
  object OKButton: TBitBtn
    Left = 8
    Top = 200
    Width = 75
    Height = 25
    Kind = bkOK
    TabOrder = 2
  end
  object SkipButton: TBitBtn
    Left = 96
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Skip'
    Kind = bkCancel
    TabOrder = 4
  end
  object ListBox: TListBox
    Left = 200
    Top = 120
    Width = 120
    Height = 80
    ItemHeight = 13
    Items.Strings = (
      'None'
      'Default')
    TabOrder = 3
  end
end
)";

} // namespace

PLATFORM_DESCRIBE(TStdLayoutForm)

TEST(StoredLayout, StandardControlsReadTheirStoredSettings) {
    RegisterClasses({&TStdLayoutForm::StaticClass(), &TEdit::StaticClass(), &TButton::StaticClass(),
                     &TLabel::StaticClass(), &TImage::StaticClass(), &TBitBtn::StaticClass(),
                     &TListBox::StaticClass()});
    RegisterFormLayout("TStdLayoutForm", kLayout);
    auto *form = Create<TStdLayoutForm>(nullptr);
    auto *edit = dynamic_cast<TEdit *>(form->FindComponent("edtFreq"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "528.00");
    EXPECT_EQ(edit->Alignment(), taCenter);
    EXPECT_EQ(edit->BevelKind(), bkSoft);
    EXPECT_EQ(edit->BevelWidth(), 2);
    EXPECT_EQ(edit->Color(), TColor(0xC6FFFE));
    EXPECT_EQ(edit->Font()->Size(), 24);
    auto *start = dynamic_cast<TButton *>(form->FindComponent("btnStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Caption(), "Start");
    EXPECT_TRUE(start->Font()->Style().Contains(fsBold));
    auto *label = dynamic_cast<TLabel *>(form->FindComponent("lblProd"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_EQ(label->Caption(), "More Products");
    EXPECT_TRUE(dynamic_cast<TImage *>(form->FindComponent("Image1"))->Stretch());
    auto *ok = dynamic_cast<TBitBtn *>(form->FindComponent("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->Caption(), "OK");
    // A caption stored with the kind stays; the kind still gives the result and the key.
    auto *skip = dynamic_cast<TBitBtn *>(form->FindComponent("SkipButton"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->Caption(), "&Skip");
    EXPECT_EQ(skip->ModalResult(), mrCancel);
    EXPECT_TRUE(skip->Cancel());
    auto *list = dynamic_cast<TListBox *>(form->FindComponent("ListBox"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items()->Count(), 2);
    EXPECT_EQ(list->Items()->Get(1), "Default");
    Free(form);
}

} // namespace controltest
