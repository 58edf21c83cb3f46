#pragma once
// Horizontal alignment of text, shared by the controls and the reports.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
