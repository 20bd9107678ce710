#pragma once
// The UI's component classes for scene files: Canvas, RectTransform, Text,
// Outline, LocalizedText, Image, Button, ScrollView.

namespace platform {

class ClassRegistry;

void registerUiClasses(ClassRegistry& registry);

} // namespace platform
