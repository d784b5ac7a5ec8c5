#pragma once
// Names and patterns used to write and read numbers and dates. Game texts use the invariant culture;
// the device culture is only for what the player reads in their own conventions (debug panels, save
// slot time stamps).

#include <array>
#include <string>

namespace platform {

struct Culture {
  std::string name;  // "" for the invariant culture
  std::string decimalSeparator;
  std::string groupSeparator;
  std::string dateSeparator;
  std::string timeSeparator;
  std::string amDesignator;
  std::string pmDesignator;
  std::string shortDatePattern;
  std::string longDatePattern;
  std::string shortTimePattern;
  std::string longTimePattern;
  std::string fullDateTimePattern;
  std::string monthDayPattern;
  std::string yearMonthPattern;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  std::array<std::string, 12> monthNames;  // January first
  std::array<std::string, 12> abbreviatedMonthNames;

  static const Culture& Invariant();
  // English as written in the United States; the device culture until the platform layer sets one.
  static const Culture& EnglishUnitedStates();
  static const Culture& Device();
  static void SetDevice(Culture culture);
};

}  // namespace platform
