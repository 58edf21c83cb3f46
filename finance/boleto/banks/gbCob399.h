#pragma once
// HSBC's Julian due date: the day of the year in three digits followed by the
// last digit of the year ("0452" for 2022-02-14).
#include "platform/core/DateTime.h"
#include <QtCore/QString>

QString DataJuliano(TDateTime Data);
