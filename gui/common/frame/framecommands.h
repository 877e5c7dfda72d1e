/*
 * Gives each command of the controller window a named integer id, grouped as its menu sections
 * run, so that a menu entry, a toolbar button and a window-tree item issuing the same command
 * share one value. No two constants here share a value, so a handler can tell the commands apart
 * by id alone. Within a group the values do not follow the listed order, and several groups draw
 * on separate blocks of numbers, so a command's group cannot be found by testing a range.
 */
#pragma once

// Command ids of the controller window (menu 170, its toolbars and the
// window tree).

namespace gui::common::frame::cmd {

// File
constexpr int kPrint = 57607;
constexpr int kPrintDirect = 57608;
constexpr int kPrintPreview = 57609;
// Listed after the other printing ids, yet its value is the lowest of the four.
constexpr int kPrintSetup = 57606;
constexpr int kFileExport = 32958;
constexpr int kExit = 32959;
// The toolbars' customise button and the bars' context menu
constexpr int kCustomize = 32770;
// Edit (the newer generation's window handles them)
constexpr int kReload = 32992;
// The edit ids run consecutively from kReload to kPaste in menu order.
constexpr int kSave = 32993;
constexpr int kUndo = 32994;
constexpr int kRedo = 32995;
constexpr int kCut = 32996;
constexpr int kCopy = 32997;
constexpr int kPaste = 32998;
// View: toolbars
constexpr int kControllerToolbar = 32837;
// Far from the other toolbar ids (32984 to 32989), so the toolbar commands do not form one
// contiguous range.
constexpr int kConnectionToolbar = 33023;
constexpr int kOperationToolbar = 32984;
constexpr int kProgramToolbar = 32985;
constexpr int kCoordinateToolbar = 32986;
constexpr int kParameterToolbar = 32987;
constexpr int kSystemToolbar = 32988;
constexpr int kDataTransferToolbar = 33001;
constexpr int kMonitorToolbar = 32989;
constexpr int kEditToolbar = 32999;
constexpr int kSmallIcons = 32977;
constexpr int kMediumIcons = 32978;
constexpr int kLargeIcons = 32979;
constexpr int kTextLabels = 32980;
// View: panes
constexpr int kWindowTree = 32838;
// Lies outside the block of numbers that the other pane ids share.
constexpr int kStatusBar = 59393;
constexpr int kControllerMonitor = 32983;
constexpr int kCurrentPosition = 32860;
constexpr int kDI = 32887;
constexpr int kDO = 32888;
constexpr int kMO = 32930;
constexpr int kLO = 32931;
constexpr int kTO = 32932;
constexpr int kSI = 32933;
constexpr int kSO = 32934;
constexpr int kSIW = 32935;
constexpr int kSOW = 32936;
constexpr int kVariable = 32865;
// Operation
constexpr int kServo = 32839;
// Not next to kOrigin: the two origin commands are apart in value, though listed together.
constexpr int kOriginAll = 33021;
constexpr int kOrigin = 32840;
constexpr int kJog = 32841;
constexpr int kPointTrace = 32842;
// Program
constexpr int kNewProgram = 32843;
constexpr int kOpenProgram = 32844;
constexpr int kSyntaxCheck = 32951;
constexpr int kDirectory = 32845;
constexpr int kTask = 32846;
constexpr int kBreakPoint = 32847;
constexpr int kInputOutput = 33017;
constexpr int kFindResult = 32970;
constexpr int kSequenceExecutionFlag = 32848;
// Coordinate System
constexpr int kPoint = 32849;
constexpr int kStdCoord = 32850;
constexpr int kShift = 32851;
constexpr int kHand = 32852;
constexpr int kPallet = 32853;
constexpr int kAreaCheckOutput = 32968;
// Parameter
constexpr int kPrmController = 32854;
constexpr int kPrmRobot = 32855;
constexpr int kPrmAxis = 32856;
constexpr int kPrmDriver = 33007;
constexpr int kPrmIO = 32953;
constexpr int kBoardEnable = 32954;
constexpr int kBoardParameter = 32955;
constexpr int kGeneralEthernetPort = 32969;
// Vision (window tree and toolbars only)
constexpr int kCamera = 34001;
// These four form their own consecutive block, apart from every other group.
constexpr int kLight = 34002;
constexpr int kCalibration = 34003;
constexpr int kCalibrationWizard = 34004;
// System
constexpr int kProperty = 32857;
constexpr int kCheck = 32858;
constexpr int kAlarmHistory = 32859;
constexpr int kGenerationRobot = 32890;
constexpr int kGenerationGripper = 33012;
constexpr int kInitialize = 32889;
constexpr int kCommunicationSetting = 32957;
constexpr int kAccessLevel = 32963;
// Tool
constexpr int kControllerBackup = 32927;
constexpr int kControllerRestore = 32928;
constexpr int kOption = 32901;
// Window
constexpr int kCascade = 57650;
// The three arrangement commands are consecutive, 57650 to 57652.
constexpr int kTileHorizontally = 57651;
constexpr int kTileVertically = 57652;
constexpr int kDockAllPane = 32962;
// Help
constexpr int kAbout = 57664;
// Posted by the project tree to a window whose connection came back.
constexpr int kReconnect = 32960;

}  // namespace gui::common::frame::cmd
