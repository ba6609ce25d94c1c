// The waveform spinner as the main window's layout stores it, for tests and the paint bench.
#pragma once

namespace controltest {

/// spWave's stored text, without its event binding.
inline constexpr const char *kWaveSpinnerLayout = R"(object spWave: TAdvSmoothSpinner
  Left = 66
  Top = 186
  Width = 185
  Height = 71
  Hint = 'Set Background Sound'
  ParentShowHint = False
  ShowHint = True
  TabOrder = 0
  Columns = <
    item
      RangeTo = 20.000000000000000000
      DateRangeFrom = 46003.5
      DateRangeTo = 46023.5
      Step = 1.000000000000000000
      ValueFormat = '%g'
      DateTimeValueFormat = 'dd/mm/yy'
      RangeType = rtCustom
      CustomItems = <
        item
          Text = 'Sine Wave'
        end
        item
          Text = 'Square Wave'
        end
        item
          Text = 'Triangle Wave'
        end>
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -19
      Font.Name = 'Arial'
      Font.Style = []
    end>
  ColumnAppearance.Fill.Color = clWhite
  ColumnAppearance.Fill.ColorTo = 10066329
  ColumnAppearance.Fill.ColorMirror = 10066329
  ColumnAppearance.Fill.ColorMirrorTo = clWhite
  ColumnAppearance.Fill.GradientMirrorType = gtVertical
  ColumnAppearance.Fill.BorderColor = 52479
  ColumnAppearance.HoverFill.Color = 15465983
  ColumnAppearance.HoverFill.ColorTo = 11332863
  ColumnAppearance.HoverFill.ColorMirror = 5888767
  ColumnAppearance.HoverFill.ColorMirrorTo = 10807807
  ColumnAppearance.HoverFill.GradientMirrorType = gtVertical
  ColumnAppearance.HoverFill.BorderColor = 10079963
  ColumnAppearance.TextSpacing = 30
  SelectedFill.Color = clWhite
  SelectedFill.ColorTo = clWhite
  SelectedFill.Opacity = 40
  SelectedFill.OpacityTo = 60
  SelectedFill.BorderColor = clSilver
  TopLayerFill.Color = clBlack
  TopLayerFill.ColorTo = clSilver
  TopLayerFill.Opacity = 200
  TopLayerFill.OpacityTo = 0
  BottomLayerFill.Color = clWhite
  BottomLayerFill.ColorTo = clBlack
  BottomLayerFill.Opacity = 0
  BottomLayerFill.OpacityTo = 200
  Fill.Color = clBlack
  Fill.ColorTo = 52479
  Fill.ColorMirror = 52479
  Fill.ColorMirrorTo = clBlack
  Fill.GradientMirrorType = gtVertical
  Fill.BorderColor = 4868682
  Fill.BorderWidth = 4
  Fill.Rounding = 2
end
)";

} // namespace controltest
