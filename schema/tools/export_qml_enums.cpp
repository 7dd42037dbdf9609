// Writes the QML singleton Enums.qml: every enum of constants.proto, read from
// the compiled descriptors so that names, numbers and order always match the
// schema, followed by enums of schemas outside this program that shared QML
// expects to find in the same singleton.
#include "constants.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry
{
    const char *name; // nullptr marks a reserved number
    int number;
};

struct ExtraEnum
{
    const char *name;
    std::vector<Entry> entries;
};

const std::vector<ExtraEnum> &extraEnums()
{
    static const std::vector<ExtraEnum> enums = {
        {"SpeedControlMode", {{"DynoRPM", 0}, {nullptr, 1}, {"EngineRPM", 2}, {"VehicleSpeed", 3}}},
        {"RetarderMode", {{"Retarder1Only", 0}, {"Retarder2Only", 1}, {"DualRetarder", 2}}},
        {"DynoType", {{"HubDyno", 0}, {"RollerDyno", 1}, {"EngineDyno", 2}}},
        {"VehicleDriveType",
         {{"DriveTypeAuto_DontUseAnymore", 0},
          {"DriveTypeFWD", 1},
          {"DriveTypeRWD", 2},
          {"DriveType4WD", 3}}},
        {"SpeedControlUnits", {{"KilometersPerHour", 0}, {"MilesPerHour", 1}}},
        {"RampType", {{"LinearRamp", 0}, {"NonLinearRamp", 1}}},
        {"AutoStartType", {{"AutoStartTorque", 0}, {"AutoStartPower", 1}}},
        {"DynoControlMode",
         {{"ModeOff", 0},
          {"ModeSpeedFixed", 1},
          {"ModeSpeedRamp", 2},
          {"ModeSpeedCustom", 3},
          {"ModeTorqueFixed", 4},
          {"ModeTorqueCustom", 5},
          {"ModeDrive", 6},
          {"ModeDriveTest", 7},
          {"ModeDragTest", 8}}},
        {"DriveTestEndMethod",
         {{"DriveTestEndSpeed", 0}, {"DriveTestEndDistance", 1}, {"DriveTestEndTime", 2}}},
        {"PodPosition",
         {{"Unused", 0},
          {"FrontLeft", 159},
          {"FrontRight", 160},
          {"RearLeft", 161},
          {"RearRight", 162},
          {"FrontRoller", 157},
          {"RearRoller", 158}}},
        {"DynoMode", {{"DynoMode1Pod", 0}, {"DynoMode2Pod", 1}, {"DynoMode4Pod", 2}}},
        {"DriveTestMode", {{"Normal", 0}, {"LoadedStart", 1}}},
        {"HubFrequencyFilter", {{"HubFrequencyFilterOff", 0}, {"HubFrequencyFilterMovingAverage", 1}}},
        {"TargetControl",
         {{"TargetControlRollerSpeed", 0},
          {"TargetControlEngineSpeed", 1},
          {"TargetControlEstimatedEngineSpeed", 2}}},
        {"ControlRate",
         {{"ControlRate1ms", 0},
          {"ControlRate2ms", 1},
          {"ControlRate3ms", 2},
          {"ControlRate4ms", 3},
          {"ControlRate5ms", 4},
          {"ControlRate10ms", 5},
          {"ControlRate20ms", 6},
          {"ControlRate17ms", 7},
          {"ControlRate100ms", 8}}},
        {"HubDirection", {{"Forward", 0}, {"Reverse", 1}}},
        {"FanProfileMode",
         {{"FanProfileOff", 0},
          {"FanProfileLowDynamic", 1},
          {"FanProfileMediumDynamic", 2},
          {"FanProfileHighDynamic", 3},
          {"FanProfileLowFixed", 4},
          {"FanProfileMediumFixed", 5},
          {"FanProfileHighFixed", 6}}},
        {"AtmosphericCorrectionMode",
         {{"CorrectionNone", 0},
          {"CorrectionTWR", 1},
          {"CorrectionSAEJ607", 2},
          {"CorrectionDIN70020", 3},
          {"CorrectionECE", 4},
          {"CorrectionEEC", 5},
          {"CorrectionMoTeC", 6},
          {"CorrectionSAEJ1349", 7},
          {"CorrectionSAEJ1995", 8},
          {"CorrectionJISD1001", 9},
          {"CorrectionHRT1", 10}}},
        {"FuelType",
         {{"Custom", 0},
          {"Gasoline", 1},
          {"Ethanol", 2},
          {"EthanolGasolineBlend", 3},
          {"Methanol", 5},
          {"Propane", 6},
          {"Diesel", 7},
          {"Hydrogen", 8},
          {"Butane", 9},
          {"Nitromethane", 10}}},
        {"EngineType", {{"EngineTypeFourStroke", 0}, {"EngineTypeTwoStroke", 1}, {"EngineTypeRotary", 2}}},
        {"SparkMode",
         {{"SparkModeDirectFire", 0},
          {"SparkModeWastedSpark", 1},
          {"SparkModeSingleCoil", 2},
          {"SparkModeDualCoil", 3}}},
        {"EngineTorqueCalculation", {{"UseDriveRatio", 0}, {"UseMeasuredEngineSpeed", 1}}},
        {"ChristmasTreeSequence",
         {{"SportsmanTreeSequence", 0},
          {"ProTreeSequence", 1},
          {"HybridSequence", 2},
          {"InstantGreenSequence", 3}}},
        {"UserLevel", {{"User", 0}, {"Dealer", 1}, {"Developer", 2}}},
        {"UiScreenArea", {{"AreaNone", 0}, {"Header", 1}, {"Main", 2}, {"Footer", 3}}},
        {"UiPageId",
         {{"PageNone", 0},
          {"Home", 1000},
          {"DataPage1", 1001},
          {"DataPage2", 1002},
          {"DataPage3", 1003},
          {"DataPage4", 1004},
          {"LiveDataPage", 1005},
          {"FooterMusic", 2000},
          {"FooterClimate", 2001},
          {"FooterLighting", 2002},
          {"SecuritySystemSetup", 3001},
          {"LightingSetup", 3002},
          {"WindowSetup", 3003},
          {"CameraControls", 3004},
          {"WiperSetup", 3005},
          {"LockSetup", 3006},
          {"DemisterSetup", 3007},
          {"MirrorSetup", 3008},
          {"VcuDisplaySetup", 3009},
          {"VcuScreenConfig", 3010},
          {"TractionControlSetup", 3011},
          {"AntiLockBrakeSetup", 3012},
          {"TouchScreenSetup", 3013},
          {"UnitsSetup", 3014},
          {"NavSetDestination", 3015},
          {"NavRecentDestinations", 3016},
          {"TpmsSetup", 3017},
          {"ClockSetup", 3018},
          {"ClimateControlSetup", 3019},
          {"CanBusSetup", 3020},
          {"WifiSetup", 3021},
          {"BluetoothSetup", 3022},
          {"RadioSetup", 3023},
          {"MediaSetup", 3024},
          {"SystemUpdates", 3025},
          {"SystemInfo", 3026},
          {"FirmwareUpdate", 3027},
          {"ValetModeSetup", 3028},
          {"DeveloperPage", 3029},
          {"EngineControlsPage", 3030},
          {"TyrePressuresPage", 3031},
          {"ErrorCodesPage", 3032},
          {"LaunchControlSetup", 3033},
          {"CalendarPage", 3034}}},
        {"VcuGaugeType", {{"VcuNumericGauge", 0}, {"VcuDialGaue", 1}, {"VcuStripChartGauge", 2}}},
    };
    return enums;
}

struct Line
{
    std::string text;
    bool isValue;
};

void writeEnum(std::ostream &out, const std::string &name, const std::vector<Line> &lines)
{
    out << "    enum " << name << " {\n";
    size_t lastValue = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isValue)
            lastValue = i;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // QML takes no comma after the last value; comment lines carry their own.
        const bool comma = lines[i].isValue && i != lastValue;
        out << "        " << lines[i].text << (comma ? "," : "") << "\n";
    }
    out << "    }\n";
}

std::string valueLine(const std::string &name, int number)
{
    return name + " = " + std::to_string(number);
}

std::string reservedLine(int first, int last)
{
    if (first == last)
        return "//reserved " + std::to_string(first) + ",";
    return "//reserved " + std::to_string(first) + " to " + std::to_string(last) + ",";
}

// A schema enum's values in declaration order; reserved numbers become comments
// placed before the first value above them.
std::vector<Line> schemaEnumLines(const google::protobuf::EnumDescriptor *e)
{
    std::vector<Line> lines;
    if (e->options().allow_alias())
        lines.push_back({"//option allow_alias = true,", false});
    std::vector<const google::protobuf::EnumDescriptor::ReservedRange *> reserved;
    for (int r = 0; r < e->reserved_range_count(); ++r)
        reserved.push_back(e->reserved_range(r));
    std::sort(reserved.begin(), reserved.end(), [](auto *a, auto *b) { return a->start < b->start; });
    size_t next = 0;
    for (int v = 0; v < e->value_count(); ++v) {
        const auto *value = e->value(v);
        for (; next < reserved.size() && reserved[next]->start < value->number(); ++next)
            lines.push_back({reservedLine(reserved[next]->start, reserved[next]->end), false});
        lines.push_back({valueLine(value->name(), value->number()), true});
    }
    for (; next < reserved.size(); ++next)
        lines.push_back({reservedLine(reserved[next]->start, reserved[next]->end), false});
    return lines;
}

std::string render()
{
    std::ostringstream out;
    out << "// Generated by export_qml_enums from constants.proto; do not edit.\n"
           "pragma Singleton\n"
           "import QtQuick\n"
           "\n"
           "QtObject {\n";
    const google::protobuf::FileDescriptor *file = api::EnumReflectionAnchor_descriptor()->file();
    for (int i = 0; i < file->enum_type_count(); ++i) {
        const auto *e = file->enum_type(i);
        writeEnum(out, e->name(), schemaEnumLines(e));
    }
    for (const ExtraEnum &e : extraEnums()) {
        std::vector<Line> lines;
        for (const Entry &entry : e.entries) {
            if (entry.name)
                lines.push_back({valueLine(entry.name, entry.number), true});
            else
                lines.push_back({reservedLine(entry.number, entry.number), false});
        }
        writeEnum(out, e.name, lines);
    }
    out << "}\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: export_qml_enums <output Enums.qml>\n";
        return 2;
    }
    const std::string text = render();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cerr << "export_qml_enums: cannot write " << argv[1] << "\n";
        return 1;
    }
    file << text;
    file.close();
    if (!file) {
        std::cerr << "export_qml_enums: failed writing " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
