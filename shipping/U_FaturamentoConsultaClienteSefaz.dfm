object F_FaturamentoConsultaClienteSefaz: TF_FaturamentoConsultaClienteSefaz
  Caption = 'Consulta Cliente Sefaz'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Width = 547
  Height = 293
  object pnlTop: TPanel
    Align = alTop
    Height = 44
    Caption = ''
    object lblConsultandoRomaneio: TLabel
      Left = 15
      Top = 4
      Width = 400
      Height = 16
      Caption = 'Consultando Romaneio...'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object barraProgressoConsulta: TProgressBar
      Left = 15
      Top = 24
      Width = 517
      Height = 14
    end
  end
  object pnlCenter: TPanel
    Align = alClient
    BorderWidth = 15
    Caption = ''
    object redtResultado: TRichEdit
      Align = alClient
      ReadOnly = True
      ScrollBars = ssVertical
      Font.Name = 'Lucida Console'
      Font.Height = -12
      Font.Color = clBlack
    end
  end
end
