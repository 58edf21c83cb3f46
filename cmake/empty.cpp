// Placeholder translation unit for a part whose sources are not written yet.
