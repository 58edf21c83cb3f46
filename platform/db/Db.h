#pragma once
// Everything of the data-access layer in one include.
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
