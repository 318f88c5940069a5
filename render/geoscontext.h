#pragma once

#include <geos_c.h>

// A GEOS context of its own for each computation, so that shapes can be made on several
// threads; its notices and errors are dropped, and a failed call gives a null geometry.
class GeosContext {
public:
    GeosContext() : m_handle(GEOS_init_r()) {
        GEOSContext_setNoticeMessageHandler_r(m_handle, ignore, nullptr);
        GEOSContext_setErrorMessageHandler_r(m_handle, ignore, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(m_handle); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;
    operator GEOSContextHandle_t() const { return m_handle; }

private:
    static void ignore(const char*, void*) {}

    GEOSContextHandle_t m_handle;
};
