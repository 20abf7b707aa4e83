#include "core/program.h"

#include "store/program_files.h"

namespace quendal::core {

Program::Program(PlatformServices services)
    : services_(std::move(services)), settingsFile_(store::settingsPath(services_.paths)) {}

// The windows go before the library, so that nothing can call into a released library.
Program::~Program() {
    tracker_.reset();
    lines_.reset();
    selection_.reset();
    settings_.reset();
    cost_.reset();
    tariffLibrary_.release();
}

SettingsContext Program::settingsContext() {
    return {settingsFile_,      meter_,           *cost_, *settings_, services_.paths,
            services_.regional, services_.metrics};
}

void Program::announceForm(ui::Form& form) {
    form.setFrameMetrics({services_.metrics.captionHeight, services_.metrics.dialogFrame});
    if (services_.formCreated) {
        services_.formCreated(form);
    }
}

} // namespace quendal::core
