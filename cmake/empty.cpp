// Anchor for resource-only libraries.
