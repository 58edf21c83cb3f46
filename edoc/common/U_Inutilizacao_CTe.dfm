inherited F_Inutilizacao_CTe: TF_Inutilizacao_CTe
  Caption = 'Inutiliza'#231#227'o CTe'
  Width = 710
  Height = 470
  inherited ToolBar1: TToolBar
    inherited B_Grava: TSpeedButton
      Caption = '&Inutilizar'
      Hint = 'Inutiliza faixa de numera'#231#227'o'
    end
  end
  object lbledtSerie: TLabel
    Left = 8
    Top = 60
    Width = 90
    Height = 13
    Caption = 'S'#233'rie'
  end
  object edtSerie: TDBEdit
    Left = 110
    Top = 57
    Width = 50
    Height = 21
    DataSource = DS_inutilizacaoCTe
    DataField = 'SERIE'
  end
  object lbledtFaixaInicial: TLabel
    Left = 8
    Top = 88
    Width = 90
    Height = 13
    Caption = 'Faixa Inicial'
  end
  object edtFaixaInicial: TDBEdit
    Left = 110
    Top = 85
    Width = 120
    Height = 21
    DataSource = DS_inutilizacaoCTe
    DataField = 'NUMERO_INICIAL'
  end
  object lbledtFaixaFinal: TLabel
    Left = 8
    Top = 116
    Width = 90
    Height = 13
    Caption = 'Faixa Final'
  end
  object edtFaixaFinal: TDBEdit
    Left = 110
    Top = 113
    Width = 120
    Height = 21
    DataSource = DS_inutilizacaoCTe
    DataField = 'NUMERO_FINAL'
  end
  object lbledtMotivo: TLabel
    Left = 8
    Top = 144
    Width = 90
    Height = 13
    Caption = 'Motivo'
  end
  object edtMotivo: TDBEdit
    Left = 110
    Top = 141
    Width = 570
    Height = 21
    DataSource = DS_inutilizacaoCTe
    DataField = 'MOTIVO'
  end
  object lblEmpresa: TLabel
    Left = 260
    Top = 60
    Width = 60
    Height = 13
    Caption = 'Empresa'
  end
  object DBLookupComboBox1: TComboBox
    Left = 330
    Top = 57
    Width = 300
    Height = 21
    Style = csDropDownList
  end
  object lblEmitente: TLabel
    Left = 260
    Top = 88
    Width = 60
    Height = 13
    Caption = 'Emitente'
  end
  object edtEmitente: TEdit
    Left = 330
    Top = 85
    Width = 80
    Height = 21
  end
  object sbEmitente: TSpeedButton
    Left = 412
    Top = 84
    Width = 23
    Height = 22
    Caption = '...'
  end
  object lblNomeEmitente: TLabel
    Left = 330
    Top = 112
    Width = 300
    Height = 13
    Caption = ''
  end
  object cxGridInutilizacoes: TcxGrid
    Left = 8
    Top = 200
    Width = 680
    Height = 220
    object cxGridInutilizacoesDBTV: TcxGridDBTableView
      DataController.DataSource = DS_Inutilizacoes
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      object cxGridInutilizacoesDBTVSERIE: TcxGridDBColumn
        Caption = 'S'#233'rie'
        DataBinding.FieldName = 'SERIE'
        Width = 45
      end
      object cxGridInutilizacoesDBTVNUMERO_INICIAL: TcxGridDBColumn
        Caption = 'Faixa Inicial'
        DataBinding.FieldName = 'NUMERO_INICIAL'
        Width = 80
      end
      object cxGridInutilizacoesDBTVNUMERO_FINAL: TcxGridDBColumn
        Caption = 'Faixa Final'
        DataBinding.FieldName = 'NUMERO_FINAL'
        Width = 80
      end
      object cxGridInutilizacoesDBTVMOTIVO_FORMATADO: TcxGridDBColumn
        Caption = 'Motivo'
        DataBinding.FieldName = 'MOTIVO_FORMATADO'
        PropertiesClassName = 'TcxMemoProperties'
        Width = 200
      end
      object cxGridInutilizacoesDBTVDATA_CRIACAO: TcxGridDBColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_CRIACAO'
        Width = 110
      end
      object cxGridInutilizacoesDBTVNUMERO_PROTOCOLO: TcxGridDBColumn
        Caption = 'Protocolo'
        DataBinding.FieldName = 'NUMERO_PROTOCOLO'
        Width = 110
      end
      object cxGridInutilizacoesDBTVUSUARIO_CRIACAO: TcxGridDBColumn
        Caption = 'Usu'#225'rio'
        DataBinding.FieldName = 'USUARIO_CRIACAO'
        Width = 80
      end
    end
    object cxGridInutilizacoesLevel1: TcxGridLevel
      GridView = cxGridInutilizacoesDBTV
    end
  end
end
