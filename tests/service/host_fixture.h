/*
 * Gives tests a service that is called through its function table, with separate folders for work
 * files, inputs and outputs, and checks the work folder when a test ends.
 */
#pragma once

#include <gmock/gmock.h>

#include "lumvex/service.h"
#include "support/files.h"
#include "support/pdf_builder.h"

namespace lumvex::test {

/// Calls the shared library as a host does, and expects it to leave no work file behind.
class HostTest : public testing::Test {
protected:
    HostTest() {
        // TMPDIR names temp_ only while the service is created. The outer value is then put back,
        // so that later code in the process does not use this folder.
        const QByteArray outer = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp_.path().toUtf8());
        service_ = CreateLumvexService(RESOURCE_DIR);
        qputenv("TMPDIR", outer);
    }
    ~HostTest() override {
        EXPECT_THAT(temp_.files(), testing::IsEmpty());
        FreeLumvexService(service_);
    }

    std::string write(const QString& name, const PdfBuilder& pdf) {
        return input_.write(name, pdf.bytes()).toStdString();
    }

    int convert(unsigned type, const std::string& path, int pageCount, const std::string& pages = "All") {
        return service_->convert(service_, type, path.c_str(), qUtf8Printable(output_.path()), pageCount,
                                 pages.c_str());
    }

    TempDir temp_;
    TempDir input_;
    TempDir output_;
    ServiceTable* service_ = nullptr;
};

}  // namespace lumvex::test
