#pragma once
// Lends a manager screen to the native screen for its point-of-sale coupon work
// (edoc/common/ICuponsEdoc.h), at the module's start-up; a test of the native screen's
// coupons lends it in its set-up.
void RegistraCuponsManagerEdoc();
