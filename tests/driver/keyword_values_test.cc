// The values column of the keyword table against the branches: every keyword
// runs on exactly the value items its row says it reads, in each state that
// changes how many; and the selections the checker expects each action to
// refuse are the ones whose run asks.
#include "driver/keyword_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/text_format.h"

#include "driver/keyword_table.h"

#include "testing/example_area.h"
#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::runKav;

// Answers to every question a run may ask.
const std::string kYesToAll = "y\ny\ny\ny\ny\ny\ny\ny\n";

// Real bodies, so that every action can work on them.
std::string area() { return testing::exampleArea().build(); }

std::string dat(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool uses(KeywordValues values, std::initializer_list<ValueWhen> whens) {
  return std::any_of(values.begin(), values.end(), [&](const ValueSlot& slot) {
    return std::find(whens.begin(), whens.end(), slot.when) != whens.end();
  });
}

// The first values that lead to different counts.
std::vector<std::string> firstValueChoices(KeywordValues values) {
  using enum ValueWhen;
  if (uses(values, {kUnlessWordAll, kWhenWordExact})) return {"all", "exact", "color"};
  if (uses(values, {kWhenWordIls, kWhenWordGate})) return {"ils", "gate", "other"};
  if (uses(values, {kWhenCustomIndex})) return {"3", "0"};
  return {""};
}

// A state before the keyword: its instruction lines and what they set.
struct Before {
  std::vector<std::string> lines;
  ValueContext context;
  bool inMacro = false;
};

ValueContext contextOf(SelectionMode selectMode, bool classGiven = false,
                       bool directoryKept = false) {
  ValueContext context;
  context.selectMode = selectMode;
  context.classGiven = classGiven;
  context.directoryKept = directoryKept;
  return context;
}

std::vector<Before> statesBefore(const KeywordRow& row) {
  using enum ValueWhen;
  KeywordValues values = row.values;
  std::vector<Before> states = {{{}, contextOf(SelectionMode::kNone)}};
  if (uses(values, {kUnlessExact, kUnlessExactOrClassGiven})) {
    states.push_back({{"exact,1,1"}, contextOf(SelectionMode::kExact)});
  }
  if (uses(values, {kUnlessExactOrClassGiven}))
    states.push_back({{"type,4"}, contextOf(SelectionMode::kNone, true)});
  if (uses(values, {kWhenSelectionNone}))
    states.push_back({{"all"}, contextOf(SelectionMode::kAll)});
  if (uses(values, {kUnlessDirectoryKept})) {
    // The directory set in the main file, the keyword in a macro file.
    states.push_back(
        {{std::string(row.name) + ",d1"}, contextOf(SelectionMode::kNone, false, true), true});
  }
  return states;
}

// A value of `kind` for the keyword `name` that is no keyword and whose file,
// where it names one, lets the run go on.
std::string valueOf(ValueKind kind, std::string_view name) {
  switch (kind) {
    case ValueKind::kNumber:
      return "30000";
    case ValueKind::kText:
      return "t1";
    case ValueKind::kWord:
      return "nm";
    case ValueKind::kFileName:
      return name == "macro" ? "m" : "f1";
  }
  return "";
}

// The echo that follows the keyword's own: the first item it did not read.
std::string nextEcho(const std::string& report, const std::string& keyword) {
  size_t at = report.find("Comment: s0\n");
  if (at != std::string::npos) at = report.find("Instruction: " + upperAscii(keyword) + "\n", at);
  if (at != std::string::npos) at = report.find("Comment: ", at);
  if (at == std::string::npos) return "(none)";
  return report.substr(at, report.find('\n', at) - at);
}

TEST(KeywordValuesTest, EveryBranchReadsTheValuesItsRowGives) {
  for (const KeywordRow& row : keywordTable()) {
    if (row.name == "end") continue;  // it never reaches a branch as written
    KeywordValues slots = row.values;
    for (const Before& before : statesBefore(row)) {
      for (const std::string& first : firstValueChoices(slots)) {
        std::vector<std::string> part = {"s0", std::string(row.name)};
        ValueContext context = before.context;
        std::string firstRead;  // what context.firstValue views
        for (size_t i = 0; i < slots.size(); ++i) {
          if (!isRead(slots[i], context)) continue;
          std::string value = i == 0 && !first.empty() ? first : valueOf(slots[i].kind, row.name);
          if (part.size() == 2) context.firstValue = firstRead = value;
          part.push_back(value);
        }
        const size_t expected = part.size() - 2;
        for (const char* marker : {"m1", "m2", "m3", "m4", "m5", "end"}) part.push_back(marker);
        std::vector<std::string> main = {"input,area", "report"};
        main.insert(main.end(), before.lines.begin(), before.lines.end());
        std::map<std::string, std::string> files = {
            {"area.sc1", area()}, {"m.mac", ""}, {"dir.mac", ""}};
        if (before.inMacro) {
          main.insert(main.end(), {"macro,k", "end"});
          files["k.mac"] = dat(part);
        } else {
          main.insert(main.end(), part.begin(), part.end());
        }
        files["job.DAT"] = dat(main);
        SCOPED_TRACE(std::string(row.name) + " after \"" +
                     (before.lines.empty() ? "" : before.lines[0]) + "\", first value \"" + first +
                     "\": " + std::to_string(expected) + " values");
        testing::KavRun run = runKav(files, "job", kYesToAll);
        EXPECT_EQ(nextEcho(run.file("job.RPT"), std::string(row.name)), "Comment: m1")
            << run.stdoutText;
      }
    }
  }
}

// The action's keyword and the values its row reads after `selection`.
std::vector<std::string> actionLines(const KeywordRow& row, SelectionMode selection) {
  std::vector<std::string> lines = {std::string(row.name)};
  ValueContext context = contextOf(selection);
  std::string first;  // what context.firstValue views
  for (const ValueSlot& slot : row.values) {
    if (!isRead(slot, context)) continue;
    lines.push_back(valueOf(slot.kind, row.name));
    if (lines.size() == 2) context.firstValue = first = lines[1];
  }
  return lines;
}

// For every action and each kind of selection: the checker says the action
// refuses it exactly when the run asks whether to go on, so an action row
// that leaves out its selections, or names the wrong ones, fails here.
TEST(KeywordValuesTest, TheCheckerKnowsWhichSelectionsEachActionRefuses) {
  const std::pair<const char*, SelectionMode> selections[] = {
      {"", SelectionMode::kNone},
      {"all", SelectionMode::kAll},
      {"#,1", SelectionMode::kNumber},
      {"find,num,1", SelectionMode::kNumber},
      {"find,color,1", SelectionMode::kColour},
      {"find,range,1", SelectionMode::kRange},
      {"find,height,1", SelectionMode::kHeight},
      {"find,hi,1", SelectionMode::kHeight},
      {"exact,2,1", SelectionMode::kExact},
      {"find,bogus,1", SelectionMode::kUnknown}};
  for (const KeywordRow& row : keywordTable()) {
    if (row.kind != KeywordKind::kAction || row.name == "end") continue;
    for (const auto& [selection, mode] : selections) {
      SCOPED_TRACE(std::string(row.name) + " after \"" + selection + "\"");
      std::vector<std::string> lines = {"input,area", "output,out"};
      if (*selection != '\0') lines.push_back(selection);
      for (const std::string& line : actionLines(row, mode)) lines.push_back(line);
      lines.push_back("end");
      std::map<std::string, std::string> files = {{"area.sc1", area()}, {"job.DAT", dat(lines)}};
      testing::KavRun run = runKav(files, "job", kYesToAll);
      testing::KavRun check = runKav(files, "--check job");
      const bool asked = run.stdoutText.find("is not a valid option") != std::string::npos;
      const bool flagged =
          check.stdoutText.find("does not take the selection") != std::string::npos;
      EXPECT_EQ(flagged, asked) << check.stdoutText;
    }
  }
}

}  // namespace
}  // namespace kav
