// The trip-monitoring screen under layout "T" (Trafegus): filled in below.
