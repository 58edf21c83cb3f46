inherited F_Rel_Nota_Avulsa_Certificado_Inspecao: TF_Rel_Nota_Avulsa_Certificado_Inspecao
  Caption = 'Par'#226'metros de Impress'#227'o do Certificado / Guia'
  Width = 340
  Height = 230
  object GroupBoxNota: TGroupBox
    Left = 8
    Top = 44
    Width = 316
    Height = 44
    Caption = 'Nota Fiscal'
    object lblNota: TLabel
      Left = 12
      Top = 20
      Width = 290
      Height = 15
    end
  end
  object rgTipoDocumento: TRadioGroup
    Left = 8
    Top = 94
    Width = 316
    Height = 68
    Caption = 'Tipo de Documento'
    Items.Strings = (
      'Certificado de Inspe'#231#227'o Sanit'#225'ria'
      'Guia de Tr'#226'nsito Animal')
  end
  object cbxVisualizar: TCheckBox
    Left = 12
    Top = 170
    Width = 200
    Height = 19
    Caption = 'Visualizar antes de imprimir'
    Checked = True
  end
end
