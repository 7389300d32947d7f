#include "operations.h"

SampleCall::SampleCall(const KnownOperation& operation, std::vector<Argument> values) : arguments(std::move(values)) {
    std::vector<Notation::Extent> extents = operation.request.extents(arguments);
    for (const Notation::Extent& extent : operation.reply.extents(arguments)) extents.push_back(extent);

    for (size_t index = 0; index < arguments.size(); ++index) {
        Argument& argument = arguments[index];
        if (!argument.isPointer()) continue;
        size_t size = argument.size;
        bool isText = false;
        for (const Notation::Extent& extent : extents) {
            if (extent.parameter != index) continue;
            isText = extent.isText;
            size = std::max(size, isText ? 4 + index : extent.offset + extent.size);
        }

        std::vector<unsigned char>& buffer = buffers.emplace_back(size);
        for (size_t i = 0; i < size; ++i) buffer[i] = static_cast<unsigned char>(0x80 + (index * 16 + i) % 127);
        if (isText) buffer.back() = 0;
        argument.value = reinterpret_cast<intptr_t>(buffer.data());
    }
}
