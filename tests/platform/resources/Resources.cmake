# Embedded resources the resource tests read.
sv_resources(test_platform TYPE RCDATA FILES platform/resources/data/Form1.txt NAMES TForm1)
sv_resources(test_platform TYPE ICON FILES platform/resources/data/app.ico NAMES MainIcon)
